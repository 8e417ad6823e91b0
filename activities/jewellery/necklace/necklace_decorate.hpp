#pragma once

#include "activities/common/activity.hpp"
#include "activities/common/edit_frame.hpp"
#include "activities/common/reward_popup.hpp"
#include "activities/common/sounds.hpp"
#include "activities/jewellery/necklace/ring_slot.hpp"

namespace game {

/// The player picks one of twenty necklaces, drags gems and pearls into its rings, and adjusts the gems.
class Necklace_Decorate final : public RewardedActivity {
public:
    /// A dragged item shows this far from the finger.
    static constexpr Vec2 kAboveFinger{0, 110};

    static std::unique_ptr<Scene> createScene() { return Scene::of<Necklace_Decorate>("Necklace_Decorate"); }
    Necklace_Decorate();

    /// While it is, only the page arrows and the thumbs of gems and pearls answer.
    [[nodiscard]] bool isLocked() const { return backdrop->isRunningActions(); }
    /// Those of the chosen design.
    [[nodiscard]] std::span<necklace::RingSlot* const> ringSlots() const { return {ringSlot.data(), slotCount}; }

private:
    using Category = necklace::Category;
    using Item = necklace::Item;

    static constexpr std::size_t kMostSlots = 30;
    static constexpr const char* kPickBurst = "Full_ToolParticle.plist";

    // necklace_decorate.cpp
    void buildPicker();
    void Enter_Button();
    void Enter_Panal();
    void touchBegan(Vec2 point) override;
    void lockFor(float seconds) { backdrop->run(delay(seconds)); }
    static void Tap_Sound() { TapSound(); }
    void Enter_Done_Button();
    void finish();
    void All_Panal_Out();

    // picking.cpp
    void switchCategory(Category category);
    /// The open category's icon pulses, and so ignores taps.
    static Action openIconPulse() { return forever(throb(0.2f, 1.1f, 1)); }
    void OnButtonClick(const Item& item, const Button::Event& event);
    void OnButtonClick1(const Item& design);
    void Set_As_Per_Design(int designNo);
    void Object_Begn_Method(const Item& item, Vec2 point);
    void Object_Move_Method(Vec2 point);
    void Object_End_Method();

    // editing.cpp
    void buildEditFrame();
    void selectGemAt(Vec2 point);
    void Resize_Panal_Set_In() { editFrame->openAt(selectedSlot->slotPos()); }
    void Resize_Panal_Set_Out() { editFrame->close(); }
    void applyEdit(Edit edit);
    void deleteGem();

    Hand_Indication* hand_Necklace_Decorate;
    coin_panal* coin_panel_Necklace_Decorate = nullptr;
    Sprite* backdrop;
    Sprite* doneButton = nullptr;
    std::array<Sprite*, necklace::kCategories.size()> categoryIcon{};
    Sprite* thumbPanel = nullptr;
    necklace::Catalogue* catalogue_ = nullptr;
    RewardPopup* rewardPopup = nullptr;

    Sprite* necklaceView = nullptr;
    std::array<necklace::RingSlot*, kMostSlots> ringSlot{};
    std::size_t slotCount = 0;

    Sprite* dragSprite = nullptr;
    std::optional<Item> draggedItem_;
    Vec2 dragHome{0, 0};

    EditFrame* editFrame = nullptr;
    necklace::RingSlot* selectedSlot = nullptr;
    Particles* breakParticle = nullptr;
    bool isFinished_ = false;
};

}  // namespace game
