#pragma once

#include "activities/common/activity.hpp"
#include "activities/common/dragged_tool.hpp"
#include "activities/common/reward_popup.hpp"
#include "activities/common/touch_lock.hpp"
#include "activities/fashion/garment/decoration_panel.hpp"
#include "activities/fashion/garment/design.hpp"
#include "shell/hue_sprite.hpp"
#include "shell/loading_bar.hpp"

namespace game {

/// The garment studio: choose a design, trace it, colour it in, cut it out, watch it being sewn, decorate it, and see
/// the model wear it.
class FashionDesign final : public RewardedActivity {
public:
    enum class Mode {
        ChooseCategory,
        ChooseDesign,
        PencilReady,
        Tracing,
        RedPencilReady,
        Rubbing,
        ScissorsReady,
        ScissorsInHand,
        Finishing
    };
    /// The tag of a decoration tab that has been opened.
    static constexpr int kOpened = 1;

    static std::unique_ptr<Scene> createScene() { return Scene::of<FashionDesign>("FashionDesign"); }
    FashionDesign();

    [[nodiscard]] Mode currentMode() const { return mode; }
    [[nodiscard]] bool isLocked() const { return touchLock.isSet(); }
    [[nodiscard]] const DotTracer& dotTracer() const { return tracer; }

private:
    /// The buttons that slide in together.
    enum class Group { Tools = 1, Tabs };
    enum Tool { Pencil, RedPencil, Scissors, ToolCount };
    enum Tab { ColourTab, PatternTab, StickerTab, TabCount };

    using Decorations = garment::Decorations;

    /// Controls that slide in keep the scene locked a little longer than their slide.
    static constexpr float kSlideLockSeconds = 1.1f;

    // fashion_design.cpp
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point, const Touch& touch) override;
    void touchEnded(Vec2 point) override;
    void rewardGranted() override;
    void ToolCome(Group group);

    // layout.cpp
    void buildPickers();
    void buildWorkTable();
    void buildDecorationPanel();
    void buildStitching();
    void buildControls();
    void buildModel();

    // choosing.cpp
    void chooseCategory(Vec2 point);
    void chooseDesign(Vec2 point);

    // drawing.cpp
    void layOutTools();
    void OneWayHand(Tool tool);
    /// Returns whether the tap took it.
    bool takeTool(Tool tool, Vec2 point, Mode inHand);
    void returnTool(Tool tool, Mode next, const Action& afterwards = delay(0));
    void finishTool(Tool tool, Tool nextTool, Mode next);
    void putBackNoisyTool(Tool tool, Mode ready);
    void takePencil(Vec2 point);
    void trace(Vec2 point);
    void putBackPencil();
    void takeRedPencil(Vec2 point);
    void rub(Vec2 point);

    // cutting.cpp
    void takeScissors(Vec2 point);
    void dragScissors(Vec2 point);
    void putBackScissors();
    void startCut(const garment::CutPath& path);
    [[nodiscard]] Action cutAlong(const garment::CutPath& path);
    void ToolOut();
    void progress_done();

    // decorating.cpp
    void slideTabsIn();
    void decorate(Vec2 point);
    void openTab(Tab tab);
    void tapDecorations(Decorations& decorations, Vec2 point);
    void lay(Decorations& decorations, int number);
    void texture_change(const Decorations& decorations);
    void valueChangedCallback(float hue);
    void showModel();
    void ViewCmplt();

    Mode mode = Mode::ChooseCategory;
    TouchLock touchLock{*this};
    garment::Design design;
    DotTracer tracer;
    /// False from reaching a dot until the pencil is next let go, which takes that dot back.
    bool releaseHandled = true;
    audio::EffectId toolSoundId = 0;

    Hand_Indication* Hand_FD_View;
    coin_panal* coin_FD_view;
    Sprite* bgSprite = nullptr;
    Layer* categoryLayer = nullptr;
    std::array<Sprite*, garment::kCategories.size()> categoryCards{};
    std::array<Layer*, garment::kCategories.size()> designLayers{};
    std::array<std::array<Sprite*, model_slots::kDesignCount>, garment::kCategories.size()> designThumbs{};

    Sprite* tableBg = nullptr;
    Sprite* tablePage = nullptr;
    std::array<Sprite*, ToolCount> toolButtons{};
    std::array<DraggedTool, ToolCount> tools{};
    Sprite* toolProbe = nullptr;
    Sprite* garmentLine = nullptr;
    Sprite* garmentSketch = nullptr;
    Layer* stitchLayer = nullptr;
    std::optional<LoadingBar> progressBar;

    SpriteWithHue* garmentHue = nullptr;
    std::array<Sprite*, TabCount> decorTabs{};
    garment::DecorationPanel panel_;
    Sprite* doneButton = nullptr;
    RewardPopup* rewardLayer = nullptr;
    Skeleton* dressModel = nullptr;
};

}  // namespace game
