#include "activities/common/paint_stroke.hpp"

#include <cmath>

namespace game {

void paintStroke(DrawNode& stencil, const Node& canvas, const Touch& touch, Vec2 offset, float dotSize) {
    const Vec2 location = canvas.toLocal(touch.location);
    const Vec2 previous = canvas.toLocal(touch.previous);
    const float length = distance(location, previous);
    if (length == 0) return;
    // Dots one unit apart make up a round-ended segment, which is drawn in a fraction of their time.
    const Vec2 first = location + offset;
    const Vec2 last = first + (previous - location) * ((std::ceil(length) - 1) / length);
    stencil.drawSegment(first, last, dotSize / 2, kYellow);
}

}  // namespace game
