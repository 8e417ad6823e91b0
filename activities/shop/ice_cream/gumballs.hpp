#pragma once

#include <array>
#include <vector>

#include "app/globals.hpp"
#include "engine/scene/sprite.hpp"

namespace game::shop {

/// Balls of four colours in staggered rows, which fill `area` from the bottom.
struct BallHeap {
    Rect area;
    int perColour;
    int perRow;
    /// How far a ball may lie from its place in the row.
    float looseness;
    /// The first ball of the first two colours is placed by hand.
    std::array<Vec2, 2> firstBalls;
};

/// Returns the balls colour by colour, each colour from the bottom up. A heap looks the same in every game.
std::vector<Sprite*> addBalls(Node& parent, const BallHeap& heap, const Setup& setup = {});

}  // namespace game::shop
