#pragma once

#include "app/globals.hpp"
#include "engine/scene/draw_node.hpp"

namespace game {

/// Paints the finger's last move into a stencil that draws in the space of `canvas`, `offset` from the finger: a dot
/// for each unit of the way back to where the finger was. Under the banner the canvas is squashed, and the paint still
/// lands under the finger.
void paintStroke(DrawNode& stencil, const Node& canvas, const Touch& touch, Vec2 offset, float dotSize);

}  // namespace game
