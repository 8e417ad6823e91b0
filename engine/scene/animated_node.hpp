#pragma once

#include "engine/scene/node.hpp"

namespace engine {

/// A node that moves by itself: it is advanced every frame after the timers, seen or not, unless the game is paused.
class AnimatedNode : public Node {
public:
    AnimatedNode();
    ~AnimatedNode() override;

    virtual void advance(float seconds) = 0;
};

}  // namespace engine
