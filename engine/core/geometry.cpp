/*
 * Builds, combines and inverts the transforms that carry points and boxes between spaces. A
 * transform holds the images of the two unit axes and of the origin, and the rest is sums of
 * these.
 */
#include "engine/core/geometry.hpp"

#include <cmath>
#include <glm/common.hpp>
#include <initializer_list>
#include <numbers>

namespace engine {

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

float cosineOfDegrees(float degrees) {
    const double cosine = std::cos(degrees * std::numbers::pi / 180);
    // The cosine of 90 degrees comes out near 6e-17, which would make isUpright fail after a
    // quarter turn.
    return std::abs(cosine) < 1e-9 ? 0 : static_cast<float>(cosine);
}

Rect Rect::hull(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

Rect Rect::overlap(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

Transform Transform::about(Vec2 pivot, Vec2 position, Vec2 scale, float degrees) {
    const float cosine = degrees == 0 ? 1 : cosineOfDegrees(degrees);
    // The sine is the cosine 90 degrees earlier, so it is exact too: 90 gives 1, and the x axis
    // then points down.
    const float sine = degrees == 0 ? 0 : cosineOfDegrees(degrees - 90);
    const Vec2 xAxis = Vec2{cosine, -sine} * scale.x;
    const Vec2 yAxis = Vec2{sine, cosine} * scale.y;
    return {xAxis, yAxis, position - xAxis * pivot.x - yAxis * pivot.y};
}

Rect Transform::apply(const Rect& rect) const {
    Rect result = Rect::nowhere();
    // Its corners are inside out, and their hull would cover nearly everything.
    if (rect == result) return result;
    for (const Vec2 corner : {rect.min, rect.max, Vec2{rect.min.x, rect.max.y}, Vec2{rect.max.x, rect.min.y}}) {
        const Vec2 mapped = apply(corner);
        result = result.hull({mapped, mapped});
    }
    return result;
}

Transform Transform::inverse() const {
    const float area = determinant();
    // Dividing by so small an area would blow up.
    if (std::abs(area) < 1e-20f) return {{0, 0}, {0, 0}, Rect::everywhere().min};
    const Vec2 x = Vec2{yAxis.y, -xAxis.y} / area;
    const Vec2 y = Vec2{-yAxis.x, xAxis.x} / area;
    return {x, y, -x * origin.x - y * origin.y};
}

Transform Transform::operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            apply(inner.origin)};
}

}  // namespace engine
