#include "activities/common/paint_stroke.hpp"

#include <cmath>

namespace game {

void paintStroke(DrawNode& stencil, const Touch& touch, Vec2 offset, float dotSize) {
    const float length = distance(touch.location, touch.previous);
    if (length == 0) return;
    // Dots one unit apart make up a round-ended segment, which is drawn in a fraction of their time.
    const Vec2 first = touch.location + offset;
    const Vec2 last = first + (touch.previous - touch.location) * ((std::ceil(length) - 1) / length);
    stencil.drawSegment(first, last, dotSize / 2, kYellow);
}

}  // namespace game
