#pragma once

#include "activities/common/activity.hpp"
#include "activities/common/dragged_tool.hpp"
#include "activities/common/touch_lock.hpp"
#include "activities/salon/barber/barber_tables.hpp"

namespace game {

/// The barber: eight tools groom a man's face and beard, and three panels give him a beard, a haircut and earrings.
class BeardView final : public Activity {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<BeardView>("BeardView"); }
    BeardView();

    [[nodiscard]] barber::Stage currentStep() const { return Step; }
    [[nodiscard]] bool isLocked() const { return Touch_Lock.isSet(); }
    /// What must be touched to go on from a step that waits.
    [[nodiscard]] const Sprite& awaited() const;
    [[nodiscard]] const std::array<Sprite*, 3>& foam() const { return Foam; }

private:
    using Stage = barber::Stage;
    using Thumbnails = std::vector<Sprite*>;

    /// The nodes that a tool works with.
    struct ToolParts {
        DraggedTool* tool;
        /// Hints lead to it, and the praise bursts from it.
        const Sprite* focus;
        /// `tip` must overlap `target`. The sprays aim at the foam instead.
        const Sprite* tip;
        const Sprite* target;
        Particles* particles;
    };

    // layout.cpp
    void buildCustomer();
    void buildTargets();
    void buildButtons();
    void buildTools();
    void buildStylePanel();
    void buildClock();

    // barber.cpp
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point, const Touch& touch) override;
    void touchEnded(Vec2 point) override;
    void ToolCome(int group);
    void ToolOut(int group);
    void slideGroup(int group, const Action& slide);
    void OneWayHand(int hint);
    void ArrowMethod(const Sprite& target);
    /// Shows the hint for the step that waits now, and lets touches in.
    void invite();
    void ViewCmplt();
    static void ToolSound() { audio::play("woosh.mp3"); }

    // grooming.cpp
    [[nodiscard]] ToolParts partsOf(int tool);
    [[nodiscard]] ToolParts inHand() { return partsOf(barber::buttonOf(Step)); }
    void takeTool();
    void dragTool(Vec2 finger);
    /// These two return whether the tool's work is done.
    bool fadeSlots();
    bool sprayFoam();
    void showHit();
    void stopWorking(barber::Hush hush);
    void finishTool();
    void putBackTool();

    // face_mask.cpp
    void bringCream();
    void takeCreamAway();
    void ClockCome();
    void ClockOut();

    // styling.cpp
    void openPanel();
    void touchPanel(Vec2 point);
    void turnPage(bool toSecond);
    [[nodiscard]] const Thumbnails& currentThumbnails() const;
    void ScaleZero();
    void wearBeard(int number);
    void wearHaircut(int number);
    void wearEarrings(int number);
    void closePanel();

    Stage Step = Stage::CallCream;
    TouchLock Touch_Lock{*this};
    audio::EffectId Sound_Id = 0;

    Hand_Indication* Hand_BeardView = nullptr;
    coin_panal* Coin_BeardView = nullptr;
    /// While it runs an action, no tool repeats its sound.
    Sprite* Bg = nullptr;
    Skeleton* Character = nullptr;
    std::array<Sprite*, barber::kButtonCount> Tool_Btn{}, Tool_Icon{};

    Sprite *Skin_Target{}, *Mask_Target{}, *Comb_Target{}, *Trimmer_Target{}, *Scissor_Target{}, *Water_Target{};
    Sprite *Straightener_Target{}, *Probe{}, *Cream_Panel{}, *Cream_Jar{};
    DraggedTool Cream_Hand, Comb_Tool, Trimmer_Tool, Scissor_Tool, Foam_Tool, Water_Tool, Dryer_Tool, Straightener_Tool;
    Particles *Trimmer_Particle{}, *Foam_Particle{}, *Water_Particle{}, *Dryer_Particle{};
    std::array<Sprite*, 3> Foam{};

    Layer* Clock_Layer = nullptr;
    Sprite *Clock_Hand1{}, *Clock_Hand2{};

    Sprite *Side_Panel{}, *Page_Down_Btn{}, *Page_Up_Btn{}, *Done_Btn{};
    Thumbnails Beard_Thumb, Hair_Thumb, Earring_Thumb;
};

}  // namespace game
