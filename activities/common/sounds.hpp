#pragma once

#include <optional>

#include "app/globals.hpp"
#include "engine/audio/audio.hpp"
#include "engine/scene/node.hpp"

namespace game {

/// For taking a tool or choosing an item.
inline void TapSound() { audio::play("tapbutton.mp3"); }
/// For the buttons of the photo studio, the contest and the cash machine.
inline void playButtonSound() { audio::play("button_tap_new.mp3"); }

/// Plays a tool's sound, unless `timer` is running an action, and then keeps `timer` busy for `seconds`.
inline std::optional<audio::EffectId> playThrottled(Node& timer, const char* sound, float seconds) {
    if (timer.isRunningActions()) return std::nullopt;
    timer.run(delay(seconds));
    return audio::play(sound);
}

}  // namespace game
