#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// A point, an offset or a size in design units, y up.
using Vec2 = glm::vec2;

[[nodiscard]] float distance(Vec2 a, Vec2 b);

/// An upright rectangle between two corners.
struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    [[nodiscard]] static Rect around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
    /// Meets no rectangle, and adds nothing to a hull.
    [[nodiscard]] static Rect nowhere() { return {{kFar, kFar}, {-kFar, -kFar}}; }
    [[nodiscard]] static Rect everywhere() { return {{-kFar, -kFar}, {kFar, kFar}}; }

    [[nodiscard]] Vec2 size() const { return max - min; }
    [[nodiscard]] Vec2 center() const { return (min + max) / 2.f; }
    [[nodiscard]] bool hasArea() const { return min.x < max.x && min.y < max.y; }
    /// Edges count. A rectangle without area contains no point.
    [[nodiscard]] bool contains(Vec2 point) const { return hasArea() && covers({point, point}); }
    [[nodiscard]] bool covers(const Rect& other) const {
        return min.x <= other.min.x && min.y <= other.min.y && other.max.x <= max.x && other.max.y <= max.y;
    }
    /// Touching counts, and so does a rectangle that has shrunk to a point or a line.
    [[nodiscard]] bool intersects(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    [[nodiscard]] Rect hull(const Rect& other) const;
    [[nodiscard]] Rect overlap(const Rect& other) const;

    bool operator==(const Rect&) const = default;

private:
    static constexpr float kFar = 1e9f;
};

/// Maps one space into another by giving the place of its axes and its origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    /// Scales and then turns clockwise about `pivot`, and puts `pivot` at `position`.
    [[nodiscard]] static Transform about(Vec2 pivot, Vec2 position, Vec2 scale, float degrees = 0);
    [[nodiscard]] static Transform shift(Vec2 offset) { return {.origin = offset}; }

    [[nodiscard]] Vec2 apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// The upright hull of the mapped rectangle.
    [[nodiscard]] Rect apply(const Rect& rect) const;
    /// A flat transform has no inverse; what stands in for it maps every point to one far away from any box.
    [[nodiscard]] Transform inverse() const;
    [[nodiscard]] bool isFlat() const { return determinant() == 0; }
    [[nodiscard]] bool isUpright() const { return xAxis.y == 0 && yAxis.x == 0; }
    [[nodiscard]] float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    bool operator==(const Transform&) const = default;
    /// First `inner`, then this.
    [[nodiscard]] Transform operator*(const Transform& inner) const;
};

/// Exact at the multiples of 90 degrees, where the library's cosine leaves a sliver.
[[nodiscard]] float cosineOfDegrees(float degrees);

}  // namespace engine
