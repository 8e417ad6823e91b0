/*
 * Lays down, as constants, the route the scissors run for each of four garment outlines. A route
 * goes from its start through a row of corners to its end, and each stretch takes the same time,
 * so a route with n corners lasts n + 1 stretches. startCut in FashionDesign places the scissors
 * and sets timers from the four later times, while cutAlong turns the corners into moves. Those
 * timers run apart from the moves, so whoever adds a corner or alters the pace must work the times
 * out anew.
 */
#pragma once

#include <array>
#include <optional>
#include <span>

#include "app/globals.hpp"

namespace game::garment {

// AsBefore leaves both axes as the last corner set them. The other two set one axis and clear the
// other, so a flip lasts until the next corner that names one, and the two never add up.
enum class Flip { AsBefore, Horizontal, Vertical };

/// The scissors cut to `target`, turn there, and go on from `restart`.
struct Corner {
    Vec2 target;
    float rotation;
    // The scissors jump here without a move, once they have turned. The next stretch is timed from
    // this point, not from `target`.
    Vec2 restart;
    Flip flip = Flip::AsBefore;
};

/// The way of the scissors round a garment. The last four times count from their start.
struct CutPath {
    Vec2 start;
    // When empty, the scissors keep the angle they were held at, which takeScissors sets to -40.
    std::optional<float> rotation{};
    // Only a view. cutAlong keeps references to the corners until the cut is over, so they must
    // have static storage, as the arrays below do.
    std::span<const Corner> corners;
    Vec2 end;
    float secondsPerStretch;
    float paperAt;
    float scissorsHideAt;
    float iconAt;
    // Must not come before `paperAt`: ToolOut hides the paper piece, and a later `paperAt` would
    // show it again beside the sewn garment.
    float toolsLeaveAt;
};

inline constexpr std::array<Corner, 12> kTrousersCorners{{
    {{334, 93}, 30, {331, 100}},
    {{302, 243}, 50, {297, 234}},
    {{308, 322}, 30, {309, 339}},
    {{273, 492}, 50, {274, 495}},
    {{294, 602}, 50, {302, 594}, Flip::Horizontal},
    {{438, 596}, 120, {434, 594}},
    {{458, 498}, 140, {462, 499}},
    {{452, 334}, 115, {460, 294}},
    {{523, 93}, 40, {484, 96}, Flip::Vertical},
    {{487, 103}, 110, {498, 99}},
    {{409, 301}, 125, {403, 322}},
    {{373, 487}, -40, {369, 489}},
}};

inline constexpr std::array<Corner, 8> kShortsCorners{{
    {{203, 175}, 40, {202, 190}},
    {{184, 364}, 55, {218, 524}},
    {{222, 526}, 230, {245, 537}, Flip::Vertical},
    {{530, 546}, 300, {530, 537}},
    {{573, 376}, 310, {571, 392}},
    {{587, 166}, -140, {586, 177}, Flip::Horizontal},
    {{404, 177}, -50, {410, 182}},
    {{392, 308}, -220, {384, 315}},
}};

inline constexpr std::array<Corner, 10> kPalazzoCorners{{
    {{222, 140}, 60, {227, 150}},
    {{255, 268}, 50, {250, 450}},
    {{274, 577}, 140, {283, 577}},
    {{445, 577}, 210, {451, 571}},
    {{482, 416}, 220, {478, 438}},
    {{489, 325}, 200, {500, 301}},
    {{565, 128}, 205, {502, 298}},
    {{565, 132}, -50, {555, 123}},
    {{414, 118}, 30, {413, 129}},
    {{362, 394}, -140, {366, 398}},
}};

inline constexpr std::array<Corner, 14> kTShirtCorners{{
    {{260, 278}, 30, {251, 276}},
    {{232, 334}, 50, {234, 342}},
    {{237, 384}, 0, {237, 386}},
    {{191, 428}, 70, {192, 440}},
    {{220, 510}, 110, {226, 512}},
    {{333, 549}, 180, {330, 541}},
    {{384, 502}, 100, {383, 504}},
    {{447, 547}, 150, {452, 546}},
    {{566, 500}, 190, {561, 494}},
    {{606, 420}, 280, {606, 416}},
    {{534, 360}, 225, {490, 292}},
    {{484, 157}, 310, {481, 157}},
    {{410, 157}, 340, {406, 160}},
    {{353, 189}, 290, {347, 188}},
}};

// Twelve corners make 13 stretches of 0.3 s, 3.9 s in all, which is when the scissors hide.
inline constexpr CutPath kTrousersCut{.start = {451, 86},
                                      .corners = kTrousersCorners,
                                      .end = {365, 93},
                                      .secondsPerStretch = 0.3f,
                                      .paperAt = 4.5f,
                                      .scissorsHideAt = 3.9f,
                                      .iconAt = 4.8f,
                                      .toolsLeaveAt = 4.8f};

// Eight corners make 9 stretches of 0.5 s: the route ends at 4.5 s, together with `paperAt`.
inline constexpr CutPath kShortsCut{.start = {383, 171},
                                    .rotation = -50,
                                    .corners = kShortsCorners,
                                    .end = {379, 175},
                                    .secondsPerStretch = 0.5f,
                                    .paperAt = 4.5f,
                                    .scissorsHideAt = 5,
                                    .iconAt = 5,
                                    .toolsLeaveAt = 5.5f};

inline constexpr CutPath kPalazzoCut{.start = {395, 124},
                                     .corners = kPalazzoCorners,
                                     .end = {397, 127},
                                     .secondsPerStretch = 0.5f,
                                     .paperAt = 5.5f,
                                     .scissorsHideAt = 6,
                                     .iconAt = 6,
                                     .toolsLeaveAt = 6};

// Fourteen corners make 15 stretches of 0.5 s, so the four times all fall on the route's end at
// 7.5 s.
inline constexpr CutPath kTShirtCut{.start = {247, 160},
                                    .rotation = 50,
                                    .corners = kTShirtCorners,
                                    .end = {241, 151},
                                    .secondsPerStretch = 0.5f,
                                    .paperAt = 7.5f,
                                    .scissorsHideAt = 7.5f,
                                    .iconAt = 7.5f,
                                    .toolsLeaveAt = 7.5f};

}  // namespace game::garment
