// What happens between the player's moves: tools come and go, hands hint, and work is praised.

#include "activities/common/celebration.hpp"
#include "activities/tattoo/tattoo_view.hpp"

namespace game {
namespace {

constexpr Vec2 kButtonHome{80, 384};
constexpr Vec2 kCreamHome{105, 100};
constexpr Vec2 kHandAtButton{124, 340};
constexpr Vec2 kHandAtCream{105, 75};
constexpr Vec2 kHandAtBody{575, 233};

void slide(Node& node, Vec2 to) { node.run(backInOut(moveTo(1, to))); }

// Same slide, with a callback that runs only once the node has reached its place, after one
// second.
void slide(Node& node, Vec2 to, std::function<void()> onArrival) {
    node.run(sequence(backInOut(moveTo(1, to)), call(std::move(onArrival))));
}

}  // namespace

// Only a tool's arrival frees the lock: one that was taken on its way in would have no home to return to.
void tattooView::ToolCome() {
    audio::play("tool_come.mp3");
    // The step names what the player is to do next, so the caller has to advance it before the
    // tool is sent for.
    switch (step) {
        case Step::OpenBook:
            return slide(*selectionButton, kButtonHome, [this] {
                touchLock.release();
                HandIndication();
            });
        case Step::SprayReady:
            // Button and icon cover the same way in the same time, so they move as one. Only one
            // of them carries the callback, which keeps the lock and the hint from being handled
            // twice.
            slide(*toolButton, kButtonHome, [this] { offerTool(Route::FromToolButton); });
            return slide(*spray.icon, kButtonHome);
        case Step::CreamReady: return slide(*cream.sprite, kCreamHome, [this] { offerTool(Route::FromCreamHand); });
        case Step::Tracing:
            slide(*toolButton, kButtonHome, [this] {
                // The touch lock is not released here. The machine is taken by its own state,
                // which touchBegan() checks ahead of the lock, so the other tools stay out of
                // reach while tracing.
                machineState = MachineState::Ready;
                HandOneWay(Route::FromToolButton);
            });
            return slide(*machine.icon, kButtonHome);
        default: return;
    }
}

void tattooView::ToolOut() {
    audio::play("tool_back.mp3");
    // The step has already moved on, so each case sends away the tool of the stage before: the
    // spray leaves once the cream is due, and the cream once tracing is.
    switch (step) {
        case Step::ChooseDesign: return slide(*selectionButton, kButtonAway);
        case Step::CreamReady: slide(*toolButton, kButtonAway); return slide(*spray.icon, kButtonAway);
        case Step::Tracing: return slide(*cream.sprite, kCreamAway);
        case Step::Done: slide(*toolButton, kButtonAway); return slide(*machine.icon, kButtonAway);
        default: return;
    }
}

// Serves a tool's first arrival as well as its return after being let go too early; in both cases
// touches are freed and the hint starts again.
void tattooView::offerTool(Route route) {
    touchLock.release();
    HandOneWay(route);
}

// The book's button only needs a tap, so this hand pulses on the spot, while HandOneWay() shows a
// drag from the tool to the body.
void tattooView::HandIndication() {
    pulseHand->setPosition(kHandAtButton);
    pulseHand->run(sequence(show(), pulse()));
}

void tattooView::HandOneWay(Route route) {
    hintHand->handoneway(route == Route::FromToolButton ? kHandAtButton : kHandAtCream, kHandAtBody, 0, 1);
}

void tattooView::toolComplete() {
    audio::play("ParticleSound.mp3");
    addParticles(*this, "cleanParticles.plist", kScreenCenter);
    praiseAtRandom();
}

// The button that leads on is brought in by moving it into place, along with the sparkle and the
// cheer.
void tattooView::viewComplete() {
    addParticles(*this, "successSparkle_fullScreen.plist", kScreenCenter);
    audio::play("cheer.mp3");
    coin_panel_tattooView->Next_Btn->setPosition(kSmallNextButton);
}

}  // namespace game
