#pragma once

#include "app/globals.hpp"
#include "engine/skeleton/skeleton.hpp"

namespace game {

using Names = std::vector<std::string>;

/// The names that a pattern with one %d gives for `first` to `last`.
[[nodiscard]] Names numbered(const char* pattern, int first, int last);
[[nodiscard]] Names joined(std::initializer_list<Names> groups);

void showSlots(Skeleton& skeleton, const Names& slots);
void hideSlots(Skeleton& skeleton, const Names& slots);

/// A diagnostic: one line for each slot.
void logSlots(const Skeleton& skeleton);

}  // namespace game
