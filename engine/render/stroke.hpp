#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/geometry.hpp"

namespace engine {

/// A segment with round ends; of length 0, a dot.
struct Stroke {
    Vec2 from;
    Vec2 to;
    float radius;
    Color color;
};

/// Within one edition strokes are only ever added, which lets a mask paint just the new ones.
struct Drawing {
    std::vector<Stroke> strokes{};
    Rect hull = Rect::nowhere();
    int edition = 0;
};

}  // namespace engine
