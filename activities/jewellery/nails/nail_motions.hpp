#pragma once

#include "app/globals.hpp"
#include "engine/actions/actions.hpp"
#include "engine/audio/audio.hpp"
#include "engine/scene/node.hpp"

namespace game::nails {

/// How an icon or a thumbnail comes, after `wait` seconds.
[[nodiscard]] inline Action popIn(float wait, Action alongside = playSound("button_press.mp3")) {
    return sequence(delay(wait), together(std::move(alongside), backOut(scaleTo(0.5f, 1))));
}

[[nodiscard]] inline Action popOut(float wait) {
    return sequence(delay(wait), together(playSound("button_press.mp3"), backIn(scaleTo(0.5f, 0))));
}

/// One beat of the hint hand.
[[nodiscard]] inline Action beckon(float seconds = 0.8f) {
    return sequence(show(), scaleTo(seconds, 1.1f), delay(0.5f), scaleTo(seconds, 1), delay(0.5f));
}

inline void playTouchSound() { audio::play("touch_.mp3"); }

/// The sound of the filer and of the brush, unless `timer` is still waiting for the last one to end.
inline void rasp(Node& timer) {
    if (!timer.isRunningActions()) timer.run(sequence(playSound("broom2.mp3"), delay(1.18f)));
}

}  // namespace game::nails
