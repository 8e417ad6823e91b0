// Small things that most activities do with their nodes.
#pragma once

#include <optional>
#include <span>

#include "app/globals.hpp"
#include "engine/scene/sprite.hpp"

namespace game {

inline constexpr int kOpaque = 255;

// The three ways to start out unseen.
inline constexpr Setup kHidden{.visible = false};
inline constexpr Setup kClear{.opacity = 0};
inline constexpr Setup kCollapsed{.scale = 0};

[[nodiscard]] inline bool isTapped(const Node& node, Vec2 point) { return node.isVisible() && node.contains(point); }
/// For what pops in, and must not be tapped on its way.
[[nodiscard]] inline bool isTappedAtFullSize(const Node& node, Vec2 point) {
    return node.scale() == 1 && node.contains(point);
}
/// The first of `sprites` whose box holds `point`, seen or not.
[[nodiscard]] std::optional<int> indexAt(std::span<Sprite* const> sprites, Vec2 point);

/// Shrinks a node away at once, also one that is still to pop in.
void collapse(Node& node);

/// A pulsing Done, hidden until it is offered.
Sprite* addDoneButton(Node& parent, Vec2 position);

}  // namespace game
