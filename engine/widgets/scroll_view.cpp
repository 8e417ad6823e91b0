/*
 * Reduces scrolling to one number, the offset along the axis, which setOffset turns into the
 * content's position. Touches, or a child that calls grab, drag and release, move that offset. On
 * each frame advance either follows a glide, measures the speed of a held finger, or lets coast
 * spend that speed and spring back from past an end.
 */
#include "engine/widgets/scroll_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.hpp"
#include "engine/widgets/widget.hpp"

namespace engine {
namespace {

constexpr float kJitter = 14;       // units that a finger may stray during a tap
constexpr float kFriction = 4;      // per second
constexpr float kSpring = 14;       // per second
constexpr float kSpeedMemory = 25;  // per second; how soon the measured speed forgets earlier moves
constexpr float kRestSpeed = 10;    // units a second

}  // namespace

ScrollView::ScrollView(Vec2 windowSize, Vec2 contentSize, Axis axis)
    : content_(add(std::make_unique<Node>())),
      home_(0, windowSize.y - contentSize.y),
      direction_(axis == Axis::Horizontal ? Vec2{-1, 0} : Vec2{0, 1}),
      range_(std::max(0.f, axis == Axis::Horizontal ? contentSize.x - windowSize.x : contentSize.y - windowSize.y)) {
    setSize(windowSize);
    setOffset(0);
    const auto began = [this](const Touch& touch) {
        if (isReachable(*this, {{0, 0}, size()}, touch.location)) grab();
        return isHeld_;
    };
    listenToTouches({.began = began,
                     .moved = [this](const Touch& touch) { drag(touch); },
                     .ended = [this](const Touch&) { release(); },
                     .cancelled = [this](const Touch&) { release(); },
                     .swallows = true});
}

void ScrollView::scrollToPercent(float percent, float seconds) {
    if (isDragged_) return;
    glide_ = Glide{range_ * std::clamp(percent, 0.f, 100.f) / 100, seconds};
    speed_ = 0;
}

void ScrollView::grab() {
    isHeld_ = true;
    speed_ = 0;
}

bool ScrollView::drag(const Touch& touch) {
    // Until the pull exceeds kJitter it counts from the touch's start, so the first step of a drag
    // catches up the whole distance. One part of direction_ is 0, so the sum is the signed pull:
    // 20 to the left in a horizontal view gives +20.
    const Vec2 from = isDragged_ ? touch.previous : touch.start;
    const Vec2 pull = (toLocal(touch.location) - toLocal(from)) * direction_;
    if (!isDragged_ && std::abs(pull.x + pull.y) <= kJitter) return false;
    isDragged_ = true;
    glide_.reset();
    setOffset(offset_ + (pull.x + pull.y) * (excess() == 0 ? 1 : 0.4f));
    return true;
}

void ScrollView::release() { isHeld_ = isDragged_ = false; }

void ScrollView::advance(float seconds) {
    if (seconds <= 0) return;
    if (glide_) {
        glide_->secondsLeft -= seconds;
        const bool hasArrived = glide_->secondsLeft < 1e-4f;
        // Constant speed: with 100 to go in 1 s, a frame of 0.25 s covers 0.25 / 1 of 100, and the
        // next 0.25 / 0.75 of 75, both 25.
        setOffset(std::lerp(offset_, glide_->target, hasArrived ? 1 : seconds / (seconds + glide_->secondsLeft)));
        if (hasArrived) glide_.reset();
    } else if (isHeld_) {
        // At 60 frames a second the old speed weighs exp(-25 / 60), about 0.66. A finger that
        // rests before it lifts lets the speed fade, so no fling follows.
        speed_ = std::lerp((offset_ - lastFrameOffset_) / seconds, speed_, std::exp(-kSpeedMemory * seconds));
    } else {
        coast(seconds);
    }
    lastFrameOffset_ = offset_;
}

void ScrollView::coast(float seconds) {
    const float friction = excess() == 0 ? kFriction : 2 * kSpring;
    const float kept = std::exp(-friction * seconds);
    // The last half unit is closed at once, since an exponential approach would never quite
    // arrive.
    const float springBack = excess() * (std::abs(excess()) < 0.5f ? 1 : 1 - std::exp(-kSpring * seconds));
    // The integral of the decaying speed over the frame, so that a fling inside the range hardly
    // depends on the frame rate.
    setOffset(offset_ + speed_ * (1 - kept) / friction - springBack);
    speed_ = std::abs(speed_) < kRestSpeed ? 0 : speed_ * kept;
}

float ScrollView::excess() const { return offset_ - std::clamp(offset_, 0.f, range_); }

void ScrollView::setOffset(float offset) {
    offset_ = bounces_ ? offset : std::clamp(offset, 0.f, range_);
    content_->setPosition(home_ + direction_ * offset_);
}

void ScrollView::confine(DrawContext& context) {
    context.window = context.window.overlap(context.toWorld.apply(Rect{{0, 0}, size()}));
}

}  // namespace engine
