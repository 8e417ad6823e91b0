/*
 * Turns a touch into a value and the value into a picture. Both the first touch and later moves go
 * through slideTo to setValue, which clamps, places the knob and the progress bar, and then calls
 * the callback.
 */
#include "engine/widgets/slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/widgets/widget.hpp"

namespace engine {

Slider::Slider(const Pictures& pictures, float minimum, float maximum)
    : Sprite(pictures.track),
      progress_(add(std::make_unique<ProgressBar>(pictures.progress, Vec2{0, 0}, Vec2{1, 0}), size() / 2.f)),
      knob_(addSprite(*this, pictures.knob, {0, size().y / 2})),
      minimum_(minimum),
      maximum_(maximum),
      value_(minimum) {
    const auto began = [this](const Touch& touch) {
        // Half a knob is added at either end: a track of 200 with a knob of 40 answers from -20 to
        // 220.
        const Rect reach =
            Rect::around(size() / 2.f, {size().x + knob_->size().x, std::max(size().y, knob_->size().y)});
        if (!isReachable(*this, reach, touch.location)) return false;
        slideTo(touch);
        return true;
    };
    listenToTouches({.began = began, .moved = [this](const Touch& touch) { slideTo(touch); }, .swallows = true});
}

void Slider::setValue(float value) {
    value = std::clamp(value, minimum_, maximum_);
    // Also keeps an empty range from dividing by zero, as value_ then equals the minimum already.
    if (value == value_) return;
    value_ = value;
    const float share = (value - minimum_) / (maximum_ - minimum_);
    progress_->setPercentage(100 * share);
    knob_->setPosition({share * size().x, size().y / 2});
    if (callback_) callback_(value);
}

void Slider::slideTo(const Touch& touch) {
    // Past the ends lerp extrapolates, and setValue clamps the result.
    if (size().x > 0) setValue(std::lerp(minimum_, maximum_, toLocal(touch.location).x / size().x));
}

}  // namespace engine
