#pragma once

#include "app/globals.hpp"
#include "engine/actions/actions.hpp"

namespace game {

/// Scales to `first` and then to `second`, taking `seconds` for each.
[[nodiscard]] inline Action throb(float seconds, float first, float second) {
    return sequence(scaleTo(seconds, first), scaleTo(seconds, second));
}

/// How a button asks to be tapped.
[[nodiscard]] inline Action pulse(float first = 0.9f, float second = 1) { return forever(throb(0.5f, first, second)); }

/// How a button answers a tap.
[[nodiscard]] inline Action nudge() { return throb(0.1f, 0.9f, 1); }

}  // namespace game
