#pragma once

#include <functional>

#include "engine/core/geometry.hpp"

namespace engine {

/// The finger, in world space. Node::toLocal converts.
struct Touch {
    Vec2 location{0, 0};
    Vec2 previous{0, 0};
    Vec2 start{0, 0};
};

/// Any handler may be left empty. A listener is asked whether or not its node is visible.
struct TouchListener {
    /// Returns whether it claims the touch. A claimer gets the moves and the end, wherever the finger goes.
    std::function<bool(const Touch&)> began{};
    std::function<void(const Touch&)> moved{};
    std::function<void(const Touch&)> ended{};
    std::function<void(const Touch&)> cancelled{};
    /// Whether a claim keeps the touch from the listeners behind.
    bool swallows = false;
};

enum class Key { Back, Other };
using KeyListener = std::function<void(Key)>;

}  // namespace engine
