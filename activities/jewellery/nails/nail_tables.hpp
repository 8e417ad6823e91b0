#pragma once

// The sources in assets/nails/ read these tables too, so that the drawings and the play cannot drift apart.

#include <array>

/// Index, middle, ring and little finger and the thumb of the left hand, then the same of the right hand.
inline constexpr std::array<Vec2, 10> kNailPoints{{{462, 525}, {385, 567}, {309, 535}, {228, 467}, {482, 352},
                                                   {542, 524}, {622, 569}, {696, 535}, {780, 464}, {525, 352}}};

/// Shared by the polishes and the glitters.
inline constexpr std::array<Colour, 10> kPolishColours{{{233, 134, 5}, {230, 13, 75}, {132, 28, 121}, {62, 94, 234},
    {184, 44, 183}, {83, 161, 255}, {241, 198, 19}, {151, 23, 1}, {80, 209, 30}, {137, 203, 205}}};

/// By nail shape: most of a shape's pictures are filed under this number, not under the shape's own.
inline constexpr std::array kTextureSets{2, 4, 3, 5, 1};
