#pragma once

#include "app/globals.hpp"
#include "engine/scene/sprite.hpp"

namespace game {

using Ease = Action (*)(Action);

/// A tool that waits as an icon, follows the finger as a sprite, and flies home when it is done or let go.
struct DraggedTool {
    static constexpr float kFlightSeconds = 0.5f;
    /// A tool that flies home keeps the scene locked a little longer than its flight.
    static constexpr float kLockSeconds = 0.6f;

    Sprite* sprite = nullptr;
    /// Null for a tool that has none to hide.
    Node* icon = nullptr;
    Vec2 home{0, 0};

    /// Hides the icon and shows the tool at `from`, which is its home from now on. A flight home that is still under
    /// way is called off, since it would hide the tool in the hand.
    void take(Vec2 from);
    /// Flies home and hides as the icon comes back. Then the sprite runs `afterwards`.
    void sendHome(const Action& afterwards = delay(0), Ease ease = backInOut) const;
};

/// The unseen box that stands for a tool's working tip, or for a spot that a tool must reach.
Sprite* addProbe(Node& parent, Vec2 position = kParked);

}  // namespace game
