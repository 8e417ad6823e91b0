/*
 * Leads a hair salon from tools through styles to colours, with Step deciding which handler gets a
 * touch. Groups of buttons are slid in by ToolCome and out by ToolOut, and changeGroups spaces the
 * two. Before PickStyle a tool is dragged; in the Painting step it is a brush. New touches are
 * dropped while Touch_Lock is set, and ToolCome releases it after its group has settled.
 */
#include "activities/salon/hair_salon/hair_salon.hpp"

#include "activities/common/nodes.hpp"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr Vec2 kToolSlide{300, 0};
constexpr Vec2 kStyleSlide{0, 500};
constexpr Vec2 kColourSlide{500, 0};
constexpr int kToolsPerGroup = 3;

Action slideBy(Vec2 offset) { return backInOut(moveBy(kSlideSeconds, offset)); }

}  // namespace

HairSalon::HairSalon()
    : Hand_HairSalon_View(addHints(10)), coin_HairSalon_view(addWalletPanel(10, {60, 670}, {160, 670})) {
    buildGirl();
    buildTools();
    buildStyles();
    buildColours();
    Probe = addProbe(*this, {523, 563});
    ToolCome(Group::FirstTools);
}

void HairSalon::touchBegan(Vec2 point) {
    if (Touch_Lock.isSet()) return;
    if (Step < Stage::PickStyle && !isToolInHand()) {
        takeTool(point);
    } else if (Step == Stage::PickStyle) {
        pickStyle(point);
    } else if (Step == Stage::PickColour) {
        pickColour(point);
    }
    if (isTapped(*Final_Done, point)) ViewCmplt();
}

void HairSalon::touchMoved(Vec2 point, const Touch& touch) {
    if (Step == Stage::Painting) return dragBrush(point, touch);
    if (Step < Stage::PickStyle && isToolInHand()) dragTool(point);
}

void HairSalon::touchEnded(Vec2 /*point*/) {
    if (Step == Stage::Painting) {
        audio::play("return_tool.mp3");
        putBackBrush();
    } else if (Step < Stage::PickStyle && isToolInHand()) {
        putBackTool();
    }
}

void HairSalon::rewardGranted() { Touch_Lock.releaseAfter(RewardPopup::kReleaseSeconds); }

void HairSalon::ToolCome(Group group) {
    audio::play("panel_come.mp3");
    slideButtons(group, 1);
    if (group == Group::Styles) preloadStyles();
    if (group == Group::Colours) preloadColours();
    // The tool is fixed now, not when the hint appears a second later.
    if (group < Group::Styles) after(1, [this, first = currentTool()] { OneWayHand(first); });
    Touch_Lock.releaseAfter(1.1f);
}

void HairSalon::ToolOut(Group group) {
    audio::play("tool_fly_back.mp3");
    slideButtons(group, -1);
}

void HairSalon::slideButtons(Group group, float direction) {
    if (group == Group::Colours) {
        slideColours(slideBy);
    } else if (group == Group::Styles) {
        for (Sprite* button : Style_Btn) button->run(slideBy(kStyleSlide * direction));
    } else {
        for (int tool = Tool::Spray; tool <= Tool::Comb; ++tool) {
            // Tools are grouped in threes: tool 4 gives 4 / 3 + 1 = 2, so it moves with group 2.
            if (Group{tool / kToolsPerGroup + 1} == group) Tool_Btn.at(tool)->run(slideBy(kToolSlide * direction));
        }
    }
}

void HairSalon::slideColours(const std::function<Action(Vec2)>& motion) {
    for (int index = 0; index < kColourCount; ++index) {
        // The first half of the colours moves by 500 and the second by -500, in opposite
        // directions. The badge is a separate node and gets the same slide to stay with its
        // button.
        const Action slide = motion(index < kColourCount / 2 ? kColourSlide : -kColourSlide);
        Colour_Btn.at(index)->run(slide);
        Colour_Badge.at(index)->run(slide);
    }
}

void HairSalon::changeGroups(Group leaving, Group coming) {
    // The old group starts out after 1 second and needs 0.5, so it is gone before the new one
    // starts at 2.
    after(1, [this, leaving] { ToolOut(leaving); });
    after(2, [this, coming] { ToolCome(coming); });
}

}  // namespace game
