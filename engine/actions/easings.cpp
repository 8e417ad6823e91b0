/*
 * Makes the back and elastic easings. Each shape is written once as an "in" curve; backwards and
 * bothWays derive the others from it.
 */
#include <cmath>
#include <numbers>

#include "engine/actions/actions.hpp"

namespace engine {
namespace {

constexpr float kOvershoot = 1.70158f;  // goes a tenth of the way too far

Easing windUp(float overshoot) {
    // Dips below zero before it rises: with kOvershoot, half the time gives about -0.09. At 1 it
    // is 1.
    return [overshoot](float t) { return t * t * ((overshoot + 1) * t - overshoot); };
}

Easing spring(float period) {
    return [period](float t) {
        // The power never quite reaches zero, so the start is set to 0 outright.
        return t <= 0 ? 0 : std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * std::numbers::pi_v<float> / period);
    };
}

Easing backwards(const Easing& in) {
    return [in](float t) { return 1 - in(1 - t); };
}

Easing bothWays(const Easing& in) {
    // At 0.25 this gives in(0.5) / 2, and at 0.75 it gives 1 - in(0.5) / 2.
    return [in](float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

}  // namespace

Action eased(Easing easing, Action action) {
    return Action([easing = std::move(easing), action = std::move(action)](const Easing& outer) {
        // The outer easing bends the time first, and this one is applied to its result.
        return action.start(outer ? [=](float t) { return easing(outer(t)); } : easing);
    });
}

Action backIn(Action action) { return eased(windUp(kOvershoot), std::move(action)); }

Action backOut(Action action) { return eased(backwards(windUp(kOvershoot)), std::move(action)); }

Action backInOut(Action action) { return eased(bothWays(windUp(kOvershoot * 1.525f)), std::move(action)); }

Action elasticIn(Action action, float period) { return eased(spring(period), std::move(action)); }

Action elasticOut(Action action, float period) { return eased(backwards(spring(period)), std::move(action)); }

Action elasticInOut(Action action, float period) { return eased(bothWays(spring(period)), std::move(action)); }

}  // namespace engine
