#pragma once

#include "engine/scene/node.hpp"

namespace engine {

/// Whether a finger at `worldPoint` reaches `area` of the widget's own space: the widget and its ancestors are visible
/// and not at scale 0, and the point is inside the window of every scroll view around it.
[[nodiscard]] bool isReachable(const Node& widget, const Rect& area, Vec2 worldPoint);

}  // namespace engine
