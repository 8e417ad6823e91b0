#pragma once

#include "app/globals.hpp"
#include "engine/scene/draw_node.hpp"

namespace game {

/// Paints the finger's last move into a stencil, `offset` from the finger: a dot for each unit of the way back to where
/// the finger was.
void paintStroke(DrawNode& stencil, const Touch& touch, Vec2 offset, float dotSize);

}  // namespace game
