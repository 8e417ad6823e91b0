#pragma once

#include "activities/common/activity.hpp"
#include "activities/common/dragged_tool.hpp"
#include "activities/common/pointing_hand.hpp"
#include "activities/common/reward_popup.hpp"
#include "activities/common/touch_lock.hpp"
#include "activities/tattoo/designs.hpp"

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
    static constexpr Vec2 kBadgePosition{650, 495};
    static constexpr int kBoughtTag = 50;
    static constexpr const char* kSprayAtRest = "sprey_01_tattoo.png";
    static constexpr const char* kWaitingDot = "Dote_1_tattoo.png";

    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point, const Touch& touch) override;
    void touchEnded(Vec2 point) override;
    void rewardGranted() override;
    void touchmanage() { touchLock.release(); }

    // tattoo_view.cpp
    void addCustomers();
    void addBook();
    void addPages();
    void addStencils();
    void addTools();
    void addHelpers();

    // choosing.cpp
    void acceptChoice(Step next);
    void tapCustomer(Vec2 point);
    void tapPose(Vec2 point);
    void openBook();
    void tapCover(Vec2 point);
    void tapBook(Vec2 point);
    void turnPage(int& counter, void (tattooView::*turn)());
    void NextPage_Turn();
    void PreviousPage_Turn();
    /// The page and all that is on it.
    [[nodiscard]] std::array<Node*, 4> leafOf(int page) const;
    void tapPart(int part);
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
    static void TapSound() { audio::play("tapbutton.mp3"); }

    // preparing.cpp
    void pickUp(DraggedTool& tool, Vec2 home, Step next);
    void moveSpray(Vec2 point);
    void releaseSpray();
    void moveCream(Vec2 point);
    void releaseCream();
    void workOn(Node& target, const char* sound, float soundSeconds);
    void finishPreparation(Step next);

    // tracing.cpp
    void TattooDisplay();
    void dot_position_set();
    void pickUpMachine();
    void moveMachine(Vec2 point);
    void releaseMachine();
    void finishTrace();
    void TattooShow() { chosenOutline().setOpacity(255); }
    [[nodiscard]] Sprite& chosenOutline() const { return *outlinePicture.at(designNo - 1).at(partNo - 1); }

    Step step = Step::ChooseCustomer;
    MachineState machineState = MachineState::Away;
    TouchLock touchLock{*this};
    int bodyNo = 0;
    int designNo = 0;
    int partNo = 0;
    /// The pages that are turned away, and those that are not.
    int nextTurnCount = 0;
    int prevTurnCount = 0;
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
    Sprite* book = nullptr;
    Sprites<tattoo::kDesignCount> designThumb{};
    Sprite* nextPageButton = nullptr;
    Sprite* prevPageButton = nullptr;
    Sprites<tattoo::kPartCount> bookPage{};
    PerDesignAndPart partPicture{};
    Sprites<tattoo::kPartCount> coinBadge{};
    std::array<Label*, tattoo::kPartCount> priceLabel{};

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
