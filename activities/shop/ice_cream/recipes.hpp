#pragma once

#include <array>

namespace game::shop {

/// The numbers of the tub, the bowl and the jar that make one ice cream.
struct Recipe {
    int scoop;
    int cream;
    int sprinkles;
};

/// By wish. The pictures in the thought bubble are drawn from this table.
inline constexpr std::array<Recipe, 4> kRecipes{{{1, 1, 1}, {2, 1, 3}, {3, 2, 2}, {4, 2, 3}}};

}  // namespace game::shop
