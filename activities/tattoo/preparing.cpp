// Spraying the skin and rubbing the stencil on. Both count moves, by wearing down an opacity.

#include "activities/common/sounds.hpp"
#include "activities/tattoo/tattoo_view.hpp"

namespace game {
namespace {

// Work is done once the opacity is below this: 25 is not enough, 24 is. Starting from 255, that
// would take 231 moves on the target.
constexpr int kWornOutOpacity = 25;
constexpr const char* kPutBackSound = "tool_back_to_place.mp3";

Action flightHome(const DraggedTool& tool) {
    return together(backInOut(moveTo(DraggedTool::kFlightSeconds, tool.home)), playSound(kPutBackSound));
}

}  // namespace

// The lock keeps new touches out while the tool is held. Moving and letting go depend on the step
// instead, so the drag goes on under the lock.
void tattooView::takeTool(DraggedTool& tool, Vec2 home, Step next) {
    step = next;
    touchLock.set();
    HandHide();
    audio::play("pick_up_tool.mp3");
    tool.take(home);
}

void tattooView::dragSpray(Vec2 point) {
    spray.sprite->setPosition(point);
    const bool isOnTarget = spray.sprite->overlaps(*sprayTarget);
    spray.sprite->setPicture(isOnTarget ? "sprey_04_tattoo.png" : kSprayAtRest);
    isOnTarget ? workOn(*sprayTarget, "cleaningSpray.mp3", 0.84f) : audio::stop(soundId);
    if (sprayTarget->opacity() >= kWornOutOpacity) return;

    TattooDisplay();
    spray.sprite->setPicture(kSprayAtRest);
    spray.sprite->run(sequence(delay(0.2f), flightHome(spray), hide()));
    spray.icon->run(sequence(delay(0.7f), show()));
    // The finger may still be down. Leaving the spraying step keeps further moves, and its
    // lifting, from reaching the spray again.
    finishPreparation(Step::CreamReady);
}

void tattooView::putBackSpray() {
    // The wear on the target is kept, so the next try goes on from there. The lock is freed only
    // when the spray has arrived and is offered again.
    step = Step::SprayReady;
    audio::stop(soundId);
    audio::play(kPutBackSound);
    spray.sprite->setPicture(kSprayAtRest);
    spray.sendHome(call([this] { offerTool(Route::FromToolButton); }));
}

void tattooView::dragCream(Vec2 point) {
    cream.sprite->setPosition(point);
    // A small probe under the finger is tested against the paper, rather than the whole picture of
    // the hand.
    probe->setScale(0.25f);
    probe->setPosition(point);
    probe->overlaps(*butterPaper) ? workOn(*butterPaper, "rubbing_cream.mp3", 3.24f) : audio::stop(soundId);
    if (butterPaper->opacity() >= kWornOutOpacity) return;

    // Removes the rest at once, as the paper is still faintly there when the limit is passed.
    butterPaper->setOpacity(0);
    cream.sprite->run(sequence(delay(0.2f), flightHome(cream)));
    finishPreparation(Step::Tracing);
}

void tattooView::putBackCream() {
    step = Step::CreamReady;
    audio::stop(soundId);
    cream.sprite->run(sequence(flightHome(cream), call([this] { offerTool(Route::FromCreamHand); })));
}

void tattooView::workOn(Node& target, const char* sound, float soundSeconds) {
    target.setOpacity(target.opacity() - 1);
    // When no new sound is started, the old id is kept, so that stopping still reaches the one
    // that is playing.
    soundId = playThrottled(*actionTimer, sound, soundSeconds).value_or(soundId);
}

void tattooView::finishPreparation(Step next) {
    // Set before the delayed calls, as ToolOut() and ToolCome() choose their tools by it. The old
    // tool leaves at 1 second and is gone by 2; the next one sets off at 2.5. The lock stays set
    // meanwhile.
    step = next;
    audio::stop(soundId);
    after(0.8f, [this] { toolComplete(); });
    after(1, [this] { ToolOut(); });
    after(2.5f, [this] { ToolCome(); });
}

}  // namespace game
