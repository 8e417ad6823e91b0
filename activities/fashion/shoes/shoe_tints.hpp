#pragma once

#include <array>

namespace game {

/// Red, green and blue. The baker reads this table too, to paint the colour thumbnails.
inline constexpr std::array<std::array<int, 3>, 10> kShoeTints{{
    {0, 240, 254},
    {174, 4, 250},
    {0, 21, 250},
    {0, 255, 66},
    {255, 0, 133},
    {255, 0, 0},
    {255, 114, 20},
    {255, 228, 50},
    {0, 255, 141},
    {192, 255, 57},
}};

}  // namespace game
