#pragma once

#include "activities/common/activity.hpp"
#include "activities/common/dragged_tool.hpp"
#include "activities/common/nodes.hpp"
#include "activities/common/pointing_hand.hpp"
#include "activities/common/reward_popup.hpp"
#include "activities/common/touch_lock.hpp"
#include "activities/tattoo/design_book.hpp"

namespace game {

/// The tattoo studio. The player picks a customer, a pose and a tattoo from the book, sprays the skin, rubs the
/// stencil on and traces it dot by dot. Bodies, designs and parts are numbered from 1, as their pictures are.
class tattooView final : public RewardedActivity {
public:
    enum class Step {
        ChooseCustomer = 0,
        ChoosePose = 1,
        OpenBook = 2,
        ChooseDesign = 3,
        ChoosePart = 4,
        SprayReady = 5,
        Spraying = 6,
        CreamReady = 7,
        Creaming = 8,
        Tracing = 9,
        Done = 11,
    };
    enum class MachineState { Away = 0, Ready = 2, InHand = 3, Done = 4 };

    /// From the finger to the machine's needle.
    static constexpr Vec2 kNeedleOffset{-115, -115};

    static std::unique_ptr<Scene> createScene() { return Scene::of<tattooView>("tattooView"); }
    tattooView();

    [[nodiscard]] Step currentStep() const { return step; }
    [[nodiscard]] MachineState currentMachineState() const { return machineState; }
    [[nodiscard]] bool isLocked() const { return touchLock.isSet(); }
    [[nodiscard]] const DotTracer& dotTracer() const { return tracer; }

private:
    template <std::size_t Count>
    using Sprites = std::array<Sprite*, Count>;
    using PerDesignAndPart = std::array<Sprites<tattoo::kPartCount>, tattoo::kDesignCount>;

    enum class Route { FromToolButton, FromCreamHand };

    static constexpr Vec2 kButtonAway{-200, 384};
    static constexpr Vec2 kCreamAway{-200, 100};
    static constexpr const char* kSprayAtRest = "sprey_01_tattoo.png";
    static constexpr const char* kWaitingDot = "Dote_1_tattoo.png";

    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point, const Touch& touch) override;
    void touchEnded(Vec2 point) override;
    void rewardGranted() override;
    void touchmanage() { touchLock.release(); }

    // tattoo_view.cpp
    void buildCustomers();
    void buildStencils();
    void buildTools();
    void buildPopupHandsAndProbes();

    // choosing.cpp
    void acceptChoice(Step next);
    void tapCustomer(Vec2 point);
    void tapPose(Vec2 point);
    void openBook();
    void tapCover(Vec2 point);
    void tapBook(Vec2 point);
    void buyPart(int part);
    void choosePart(int part);

    // staging.cpp
    void ToolCome();
    void ToolOut();
    void offerTool(Route route);
    void HandIndication();
    void HandIndicationHide() { pulseHand->handHide(); }
    void HandOneWay(Route route);
    void HandHide() { hintHand->handHide(); }
    void toolComplete();
    void viewComplete();

    // preparing.cpp
    void takeTool(DraggedTool& tool, Vec2 home, Step next);
    void dragSpray(Vec2 point);
    void putBackSpray();
    void dragCream(Vec2 point);
    void putBackCream();
    void workOn(Node& target, const char* sound, float soundSeconds);
    void finishPreparation(Step next);

    // tracing.cpp
    void TattooDisplay();
    void dot_position_set();
    void takeMachine();
    void dragMachine(Vec2 point);
    void putBackMachine();
    void finishTrace();
    void TattooShow() { chosenOutline().setOpacity(kOpaque); }
    [[nodiscard]] Sprite& chosenOutline() const { return *outlinePicture.at(book_.design() - 1).at(partNo - 1); }

    Step step = Step::ChooseCustomer;
    MachineState machineState = MachineState::Away;
    TouchLock touchLock{*this};
    int bodyNo = 0;
    int partNo = 0;
    Vec2 bodyAnchor{0, 0};
    audio::EffectId soundId = 0;

    coin_panal* coin_panel_tattooView = nullptr;
    RewardPopup* rewardPopup = nullptr;
    Sprite* background = nullptr;
    Sprite* manChoice = nullptr;
    Sprite* girlChoice = nullptr;
    /// The girl's two, then the man's two.
    Sprites<tattoo::kBodyCount> pose{};
    Sprites<tattoo::kBodyCount> bodyPicture{};

    Sprite* selectionButton = nullptr;
    tattoo::DesignBook book_{*this};

    PerDesignAndPart outlinePicture{};
    /// Its opacity counts the rubbing down, as that of `sprayTarget` counts the spraying.
    Sprite* butterPaper = nullptr;
    Sprite* sprayTarget = nullptr;
    DotTracer tracer;

    Sprite* toolButton = nullptr;
    DraggedTool spray;
    DraggedTool cream;
    DraggedTool machine;
    Sprite* probe = nullptr;
    /// While it runs an action, a tool's sound counts as still playing.
    Sprite* actionTimer = nullptr;
    PointingHand* hintHand = nullptr;
    PointingHand* pulseHand = nullptr;
};

}  // namespace game
