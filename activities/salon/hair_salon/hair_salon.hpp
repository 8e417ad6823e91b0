#pragma once

#include <array>

#include "activities/common/activity.hpp"
#include "activities/common/dragged_tool.hpp"
#include "activities/common/reward_popup.hpp"
#include "activities/common/touch_lock.hpp"
#include "activities/salon/hair_salon/tools.hpp"
#include "engine/scene/clip_node.hpp"

namespace game {

/// The hair salon: wash, cut and dry a girl's hair with seven tools, choose a style, and paint it in a colour.
class HairSalon final : public RewardedActivity {
public:
    /// Each tool has two steps, in the order of the tools: it waits to be taken, and it works.
    enum class Stage {
        TakeSpray,
        Spraying,
        TakeScissors,
        Cutting,
        TakeTube,
        Creaming,
        TakeShampoo,
        Shampooing,
        TakeShower,
        Rinsing,
        TakeDryer,
        Drying,
        TakeComb,
        Combing,
        PickStyle,
        PickColour,
        Painting
    };

    static std::unique_ptr<Scene> createScene() { return Scene::of<HairSalon>("HairSalon"); }
    HairSalon();

    [[nodiscard]] Stage currentStep() const { return Step; }
    [[nodiscard]] bool isLocked() const { return Touch_Lock.isSet(); }
    /// These two have a meaning before the style picker only.
    [[nodiscard]] hair_salon::Tool currentTool() const { return hair_salon::Tool{static_cast<int>(Step) / 2}; }
    [[nodiscard]] bool isToolInHand() const { return static_cast<int>(Step) % 2 == 1; }

private:
    using Tool = hair_salon::Tool;
    /// The buttons that slide in together.
    enum class Group { FirstTools = 1, WashingTools, Comb, Styles, Colours };

    struct Station {
        DraggedTool tool;
        Particles* effect = nullptr;
        /// The tool works while its probe is on this picture.
        Sprite* target = nullptr;
    };

    static constexpr int kStyleCount = 5;
    static constexpr int kColourCount = 10;

    // hair_salon.cpp
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point, const Touch& touch) override;
    void touchEnded(Vec2 point) override;
    void rewardGranted() override;
    void ToolCome(Group group);
    void ToolOut(Group group);
    void slideButtons(Group group, float direction);
    void slideColours(const std::function<Action(Vec2 inwards)>& motion);
    void changeGroups(Group leaving, Group coming);

    // layout.cpp
    void buildGirl();
    void buildTools();
    void buildStyles();
    void buildColours();

    // washing.cpp
    [[nodiscard]] Station& station() { return stations_.at(currentTool()); }
    void OneWayHand(Tool tool);
    void takeTool(Vec2 point);
    void dragTool(Vec2 point);
    void runTool();
    void stopTool();
    void putBackTool();
    void finishTool();
    void spray();
    void cut();
    void cream();
    void shampoo();
    void rinse();
    void dry();
    void comb();

    // styling.cpp
    /// The styles are large pictures, which a tap on a button would otherwise wait for.
    static void preloadStyles();
    /// Likewise the chosen style in the colours that can be picked without paying.
    void preloadColours() const;
    void pickStyle(Vec2 point);
    void wearStyle(int style);
    void pickColour(Vec2 point);
    void takeBrush(int colour);
    void dragBrush(Vec2 point, const Touch& touch);
    void putBackBrush();
    void ViewCmplt();

    Stage Step = Stage::TakeSpray;
    TouchLock Touch_Lock{*this};
    /// Moves of the scissors or the brush. It outlasts putting either back.
    int Progress = 0;
    bool Tool_Anim = false;
    audio::EffectId Loop_Id = 0;
    /// Both count from 1, and are 0 until the first pick.
    int Style_No = 0;
    int Colour_No = 0;

    Hand_Indication* Hand_HairSalon_View;
    coin_panal* coin_HairSalon_view;
    Sprite* Salon_Bg = nullptr;
    Sprite* Girl = nullptr;
    Sprite* Hair_Normal = nullptr;
    Sprite* Hair_Cream = nullptr;
    Sprite* Shampoo_Foam = nullptr;
    Sprite* Hair_Shower = nullptr;
    Sprite* Hair_Dry = nullptr;
    Sprite* Hair_Comb = nullptr;
    std::array<Sprite*, 2> Water_Drop{};
    std::array<Sprite*, hair_salon::kTools.size()> Tool_Btn{};
    std::array<Station, hair_salon::kTools.size()> stations_{};

    Sprite* Style_Hair = nullptr;
    DrawNode* Paint_Stencil = nullptr;
    Sprite* Paint_Hair = nullptr;
    std::array<Sprite*, kStyleCount> Style_Btn{};
    Sprite* Style_Done = nullptr;
    Sprite* Final_Done = nullptr;
    std::array<Sprite*, kColourCount> Colour_Btn{};
    std::array<Sprite*, kColourCount> Colour_Badge{};
    RewardPopup* Popup_Layer = nullptr;
    DraggedTool Brush_Tool;
    Sprite* Probe = nullptr;
};

}  // namespace game
