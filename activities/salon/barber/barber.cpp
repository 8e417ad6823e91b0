/*
 * Runs the barber's course: Step says what is awaited, and touches move it on while groups of
 * buttons come and go. A touch on the awaited sprite locks touches and advances Step, which then
 * brings the cream tray, a tool or a panel. While a tool is in hand, moves and the release go to
 * it. The lock stays set until the next hint, the opened panel or an arrived group of buttons
 * releases it.
 */
#include "activities/salon/barber/barber.hpp"

#include <algorithm>

#include "activities/common/celebration.hpp"

namespace game {
namespace {

using namespace barber;

// Indexed by group less one. Group 2 starts with button 3, whose waiting step PickScissors has
// hint 3 + 2 = 5.
constexpr std::array<int, kLastGroup> kFirstHintOfGroup{1, 5, 8, 11};

}  // namespace

const Sprite& BeardView::awaited() const {
    return Step == Stage::PickCream ? *Cream_Jar : *Tool_Btn.at(buttonOf(Step));
}

void BeardView::touchBegan(Vec2 point) {
    if (Touch_Lock.isSet() || isToolInHand(Step) || Step == Stage::Finished) return;
    // While a panel is open Step is Beards, Haircuts or Earrings, and no single sprite is awaited.
    if (Step > Stage::OpenBeards && !isWaiting(Step)) {
        touchPanel(point);
        return;
    }
    if (!awaited().contains(point)) return;

    Touch_Lock.set();
    Hand_BeardView->HideHand();
    Step = following(Step);
    if (Step == Stage::PickCream) {
        bringCream();
    } else if (isToolInHand(Step)) {
        takeTool();
    } else {
        openPanel();
    }
}

void BeardView::touchMoved(Vec2 point, const Touch& /*touch*/) {
    if (isToolInHand(Step)) dragTool(point);
}

void BeardView::touchEnded(Vec2 /*point*/) {
    if (isToolInHand(Step)) putBackTool();
}

void BeardView::ToolCome(int group) {
    audio::play("panel_come.mp3");
    slideGroup(group, moveBy(1, kSlide));
    run(sequence(delay(1), call([this, group] { OneWayHand(kFirstHintOfGroup.at(group - 1)); })));
    after(1.1f, [this] {
        if (Step != Stage::PickCream) Touch_Lock.release();  // a tray that was called early holds the lock itself
    });
}

void BeardView::ToolOut(int group) {
    audio::play("tool_fly_back.mp3");
    slideGroup(group, moveBy(0.5f, -kSlide));
    if (group == kLastGroup) {
        after(1, [this] { ViewCmplt(); });
    } else {
        // The groups share three places, so the next one starts only after the slide out, which
        // takes 0.5 seconds.
        run(sequence(delay(0.8f), call([this, group] { ToolCome(group + 1); })));
    }
}

void BeardView::slideGroup(int group, const Action& slide) {
    // Group 4 would run from 9 up to 12, but with eleven buttons it ends at 11.
    const int end = std::min(group * kButtonsPerGroup, kButtonCount);
    for (int index = (group - 1) * kButtonsPerGroup; index < end; ++index) Tool_Btn.at(index)->run(backInOut(slide));
}

void BeardView::OneWayHand(int hint) {
    if (hint != hintOf(Step)) return;  // a quick player is past that step already

    const Vec2 from = awaited().position();
    if (Step == Stage::CallCream || Step >= Stage::OpenBeards) {
        Hand_BeardView->TapEffect(from, 0, 1, kUntilHidden, 0);
    } else {
        Hand_BeardView->OneWayMove(from, partsOf(buttonOf(Step)).focus->position(), 0, 0, 1, kUntilHidden);
    }
}

void BeardView::ArrowMethod(const Sprite& target) {
    Hand_BeardView->Arrow2Indi(target.position(), 0, 1, kUntilHidden, kArrow);
}

void BeardView::invite() {
    OneWayHand(hintOf(Step));
    Touch_Lock.release();
}

void BeardView::ViewCmplt() { celebrateAndOfferNext(*this, *Coin_BeardView, {260, 710}); }

}  // namespace game
