#pragma once

#include <functional>

#include "app/globals.hpp"
#include "engine/scene/sprite.hpp"

namespace game {

/// A camera's flash and a black curtain, over all that the activity has added before them.
class ScreenFades {
public:
    ScreenFades() = default;
    explicit ScreenFades(Node& activity);

    /// With the sound of the shutter.
    void flash() const;
    /// After `wait`, darkens the screen, makes the `change` and lights it again.
    void behindCurtain(float wait, std::function<void()> change) const;

private:
    Sprite* flash_ = nullptr;
    Sprite* curtain_ = nullptr;
};

}  // namespace game
