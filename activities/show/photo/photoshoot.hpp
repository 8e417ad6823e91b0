/*
 * Declares a scene with two stages, from taking a picture to laying out a cover, with one Shutter
 * value guarding the first and five shelves tracking the second. A tap on an item goes through
 * OnButtonClick, which either starts a purchase or marks the shelf as used and applies the item.
 * Once all five shelves are used, checkNext brings up the Done button, and pressDone settles the
 * payment for the activity.
 */
#pragma once

#include "activities/common/activity.hpp"
#include "activities/common/pointing_hand.hpp"
#include "activities/common/reward_popup.hpp"
#include "activities/common/screen_fades.hpp"
#include "activities/show/photo/sticker_pool.hpp"
#include "engine/widgets/scroll_view.hpp"

namespace game {

/// The photo studio: take the model's picture, then make a magazine cover of it.
class photoshoot final : public RewardedActivity {
public:
    enum class Shutter { Waiting, Armed, Pressed };
    // The order matters: the values index shelves_ and the layout table, the first three tabs fill
    // the page, the next two place stickers, and TabCount must stay last because it sizes the
    // arrays.
    enum Tab { ColourTab, PatternTab, BackgroundTab, TextTab, IconTab, TabCount };

    static std::unique_ptr<Scene> createScene() { return Scene::of<photoshoot>("photoshoot"); }
    photoshoot();

    [[nodiscard]] Shutter shutterState() const { return shutter_; }
    [[nodiscard]] bool isUsed(Tab tab) const { return shelves_.at(tab).isUsed; }
    [[nodiscard]] const photo::StickerPool& texts() const { return texts_; }
    [[nodiscard]] const photo::StickerPool& icons() const { return icons_; }

private:
    static constexpr int kItemCount = 20;

    /// One tab's share of the list.
    struct Shelf {
        // Parent of the tab's thumbnails and badges, so one setVisible call switches the whole
        // tab.
        Node* items = nullptr;
        /// Null for an item that is free.
        std::array<Sprite*, kItemCount> badges{};
        // Set by a tap on an item that needs no payment, not by opening the tab or by the tap that
        // buys.
        bool isUsed = false;
    };

    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point, const Touch& touch) override;
    void touchEnded(Vec2 point) override;

    // studio.cpp
    void buildStudio();
    void buildShot();
    void armShutter();
    void takePhoto();
    void handOverToEditor();

    // editor.cpp
    void buildEditor();
    void buildItemList();
    void buildShelf(Tab tab);
    void openTab(Tab tab);
    static void preloadFreeItems(Tab tab);
    void OnButtonClick(Tab tab, int number, Vec2 point);
    bool applyItem(Tab tab, int number);
    void dataHide();
    void checkNext();
    void pressDone();

    // Has no default value, as the constructor's initialiser list sets it.
    coin_panal* Coin_photoshoot;
    RewardPopup* popup_ = nullptr;
    PointingHand* hand_ = nullptr;

    Shutter shutter_ = Shutter::Waiting;
    Sprite* studioBackground_ = nullptr;
    std::array<Sprite*, 3> lights_{};
    Sprite* shutterButton_ = nullptr;
    Skeleton* studioModel_ = nullptr;
    Sprite* shotBackdrop_ = nullptr;
    Skeleton* coverModel_ = nullptr;
    ScreenFades fades_;

    Layer* editor_ = nullptr;
    Sprite* pageFill_ = nullptr;
    ScrollView* itemList_ = nullptr;
    std::array<Shelf, TabCount> shelves_{};
    photo::StickerPool texts_;
    photo::StickerPool icons_;
    Sprite* doneButton_ = nullptr;
    bool isComplete_ = false;
};

}  // namespace game
