/*
 * Finds the sprite under a point, and makes nodes vanish or wait unseen for their cue.
 */
#include "activities/common/nodes.hpp"

#include <algorithm>

#include "shell/motions.hpp"

namespace game {

std::optional<int> indexAt(std::span<Sprite* const> sprites, Vec2 point) {
    const auto hit = std::ranges::find_if(sprites, [point](const Sprite* sprite) { return sprite->contains(point); });
    if (hit == sprites.end()) return std::nullopt;
    return static_cast<int>(hit - sprites.begin());
}

void collapse(Node& node) {
    // A scale action still running would otherwise bring the node back to size.
    node.stopActions();
    node.setScale(0);
}

Sprite* addDoneButton(Node& parent, Vec2 position) {
    Sprite* done = addSprite(parent, "Done.png", position, kHidden);
    done->run(pulse());
    return done;
}

}  // namespace game
