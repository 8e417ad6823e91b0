/*
 * Gives the points the pencil must reach for each of the four outlines. The order matters: the
 * first point is where the hint hand leads, and the tracer follows the rest in turn. Each list has
 * twenty points; a shorter one would still compile, with the remaining dots at {0, 0}.
 */
#pragma once

#include "activities/common/dot_tracer.hpp"

namespace game::garment {

/// The dots of an outline in tracing order. The garments' pictures are drawn through these very points.
using DotLayout = std::array<Vec2, DotTracer::kDotCount>;

// clang-format off
inline constexpr DotLayout kTrousersDots{{
    {335, 97}, {304, 242}, {310, 327}, {283, 457}, {278, 511}, {300, 598}, {361, 590},
    {434, 598}, {459, 532}, {463, 421}, {459, 334}, {498, 219}, {524, 102}, {490, 94},
    {416, 277}, {385, 402}, {372, 476}, {372, 336}, {365, 225}, {372, 100},
}};

// Dots 1 to 12 go round the outside; the rest follow the inner legs, which meet at {389, 285}.
inline constexpr DotLayout kShortsDots{{
    {201, 172}, {205, 202}, {191, 309}, {201, 438}, {244, 549}, {309, 537}, {414, 535},
    {527, 550}, {555, 469}, {577, 339}, {586, 204}, {588, 171}, {503, 165}, {408, 174},
    {409, 199}, {402, 242}, {389, 285}, {385, 240}, {384, 196}, {384, 171},
}};

// The legs meet at dot 15, {365, 429}, and the last dot lies 2 units from the first.
inline constexpr DotLayout kPalazzoDots{{
    {248, 114}, {283, 255}, {275, 427}, {271, 524}, {300, 590}, {356, 576}, {428, 585},
    {452, 522}, {455, 438}, {484, 285}, {547, 110}, {403, 97}, {393, 193}, {402, 262},
    {365, 429}, {367, 262}, {377, 193}, {389, 97}, {310, 96}, {248, 112},
}};

// Goes once round, and ends 1 unit from where it began.
inline constexpr DotLayout kTShirtDots{{
    {246, 165}, {262, 264}, {240, 322}, {241, 380}, {196, 428}, {229, 508}, {333, 543},
    {374, 505}, {448, 542}, {557, 507}, {606, 420}, {530, 368}, {489, 288}, {485, 160},
    {427, 158}, {381, 180}, {352, 190}, {314, 175}, {273, 164}, {246, 164},
}};
// clang-format on

}  // namespace game::garment
