/*
 * Turns raw touches into the phases of a press and reports them to a single callback. press()
 * starts it, follow() tracks the finger, and finishPress() ends it with Ended or Cancelled. An
 * enclosing scroll view is told of the touch as well and can take it over as a drag. isPressed_
 * says that a press is still open, isUnderFinger_ only whether to draw it enlarged.
 */
#include "engine/widgets/button.hpp"

#include <utility>

#include "engine/render/draw_list.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "engine/widgets/widget.hpp"

namespace engine {

Button::Button(const std::string& picture) : Sprite(picture) {
    const auto lift = [this](const Touch& touch, bool counts) {
        // Released even if a drag has already cancelled the press, since the view was grabbed when
        // it began.
        if (ScrollView* view = scrollView()) view->release();
        finishPress(counts && isHit(touch.location) ? Phase::Ended : Phase::Cancelled, touch);
    };
    listenToTouches({.began = [this](const Touch& touch) { return press(touch); },
                     .moved = [this](const Touch& touch) { follow(touch); },
                     .ended = [lift](const Touch& touch) { lift(touch, true); },
                     .cancelled = [lift](const Touch& touch) { lift(touch, false); },
                     .swallows = true});
}

void Button::on(Phase phase, std::function<void()> callback) {
    // Takes the place of any earlier callback, so a second on() does not add to the first.
    onTouch([phase, callback = std::move(callback)](const Event& event) {
        if (event.phase == phase) callback();
    });
}

bool Button::isHit(Vec2 worldPoint) const { return isEnabled_ && isReachable(*this, {{0, 0}, size()}, worldPoint); }

bool Button::press(const Touch& touch) {
    if (!isHit(touch.location)) return false;
    isPressed_ = isUnderFinger_ = true;
    if (ScrollView* view = scrollView()) view->grab();
    report(Phase::Began, touch);
    return true;
}

void Button::follow(const Touch& touch) {
    if (isPressed_) {
        isUnderFinger_ = isHit(touch.location);
        report(Phase::Moved, touch);
    }
    // Not tied to isPressed_: once a drag has cancelled the press, later moves must still reach
    // the view.
    if (ScrollView* view = scrollView(); view && view->drag(touch)) finishPress(Phase::Cancelled, touch);
}

void Button::finishPress(Phase phase, const Touch& touch) {
    isUnderFinger_ = false;
    // The flag is cleared before the callback runs, and a press ends once: after a drag has
    // cancelled it, lifting the finger reports nothing.
    if (std::exchange(isPressed_, false)) report(phase, touch);
}

void Button::report(Phase phase, const Touch& touch) {
    // Calls a copy, so that a callback which sets another one does not destroy itself while
    // running.
    if (const Callback callback = callback_) callback({phase, *this, touch});
}

ScrollView* Button::scrollView() const {
    for (Node* node = parent(); node; node = node->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(node)) return view;
    }
    return nullptr;
}

void Button::paint(DrawList& list, const DrawContext& context) {
    DrawContext zoomed = context;
    const float zoom = isUnderFinger_ ? 1 + pressZoom_ : 1;
    // Grows about the centre, by default to 1.08 times the size. isHit() goes on using the plain
    // size().
    zoomed.toWorld = context.toWorld * Transform::about(size() / 2.f, size() / 2.f, {zoom, zoom});
    Sprite::paint(list, zoomed);
}

}  // namespace engine
