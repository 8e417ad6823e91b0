#pragma once

#include <type_traits>

namespace game {

/// An enum of an activity's steps, numbered in the order of play.
template <class Step>
concept StepEnum = std::is_enum_v<Step>;

template <StepEnum Step>
[[nodiscard]] constexpr Step following(Step step) {
    return static_cast<Step>(static_cast<int>(step) + 1);
}

template <StepEnum Step>
[[nodiscard]] constexpr Step preceding(Step step) {
    return static_cast<Step>(static_cast<int>(step) - 1);
}

}  // namespace game
