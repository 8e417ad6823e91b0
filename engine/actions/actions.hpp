#pragma once

// The vocabulary of timelines. Times are seconds.
//
// Every action ends exactly on its target. A "to" action reads its start when its turn comes and writes absolute
// values; a "by" action adds to whatever else moves the node. Time left over by one step passes to the next.

#include <concepts>
#include <string>
#include <vector>

#include "engine/actions/action.hpp"
#include "engine/core/geometry.hpp"

namespace engine {

// Timed steps

[[nodiscard]] Action delay(float seconds);
[[nodiscard]] Action moveTo(float seconds, Vec2 position);
[[nodiscard]] Action moveBy(float seconds, Vec2 offset);
/// A negative height dips.
[[nodiscard]] Action jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
[[nodiscard]] Action jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
[[nodiscard]] Action scaleTo(float seconds, float scale);
[[nodiscard]] Action scaleTo(float seconds, Vec2 scale);
/// Whole turns made earlier are dropped first, so that turning to 360 spins every time.
[[nodiscard]] Action rotateTo(float seconds, float degrees);
[[nodiscard]] Action rotateBy(float seconds, float degrees);
/// Degrees about the horizontal axis (x) and the vertical axis (y); see Node::setTurn.
[[nodiscard]] Action turnTo(float seconds, Vec2 degrees);
[[nodiscard]] Action fadeTo(float seconds, int opacity);
/// Shows each picture on a sprite for `secondsEach`, and keeps the last.
[[nodiscard]] Action animate(float secondsEach, const std::vector<std::string>& pictures);
[[nodiscard]] Action perform(const TimedStep& step);

// Instant steps

[[nodiscard]] Action call(std::function<void()> callback);
[[nodiscard]] Action show();
[[nodiscard]] Action hide();
[[nodiscard]] Action place(Vec2 position);
[[nodiscard]] Action changePicture(const std::string& picture);
[[nodiscard]] Action playSound(const std::string& file);

// Combinations

/// More cycles than any scene lives to see. It is what -1 becomes as a count.
inline constexpr unsigned kForever = 4294967295U;

[[nodiscard]] Action sequence(std::vector<Action> steps);
/// Lasts as long as its longest part.
[[nodiscard]] Action together(std::vector<Action> parts);
[[nodiscard]] Action repeat(unsigned times, Action cycle);
[[nodiscard]] inline Action forever(Action cycle) { return repeat(kForever, std::move(cycle)); }

template <std::same_as<Action>... More>
[[nodiscard]] Action sequence(Action first, More... more) {
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}

template <std::same_as<Action>... More>
[[nodiscard]] Action together(Action first, More... more) {
    return together(std::vector<Action>{std::move(first), std::move(more)...});
}

// Easings. Around a combination they ease each of its timed steps.

[[nodiscard]] Action eased(Easing easing, Action action);
[[nodiscard]] Action backIn(Action action);
[[nodiscard]] Action backOut(Action action);
[[nodiscard]] Action backInOut(Action action);
[[nodiscard]] Action elasticIn(Action action, float period = 0.3f);
[[nodiscard]] Action elasticOut(Action action, float period = 0.3f);
[[nodiscard]] Action elasticInOut(Action action, float period = 0.3f);

}  // namespace engine
