#pragma once

// The sources in assets/nails/ read some of these tables too, so that the drawings and the play cannot drift apart.

#include <array>

#include "app/globals.hpp"

namespace game::nails {

inline constexpr int kNailCount = 10;
inline constexpr int kItemCount = 10;  // in each category of decoration

using NailPoints = std::array<Vec2, kNailCount>;
using ItemPoints = std::array<Vec2, kItemCount>;

/// In the order of the nails' pictures: index, middle, ring and little finger and the thumb of the left hand, then the
/// same of the right hand.
inline constexpr NailPoints kNailPoints{{{462, 525},
                                         {385, 567},
                                         {309, 535},
                                         {228, 467},
                                         {482, 352},
                                         {542, 524},
                                         {622, 569},
                                         {696, 535},
                                         {780, 464},
                                         {525, 352}}};

/// Where the tools meet one nail.
struct NailSpot {
    int nail;  // in the order of the pictures
    Vec2 target;
    Vec2 indicator;
    Vec2 cutPart;
    Vec2 cutter;
    float cutterRotation;
    Vec2 stone;
};

/// From the leftmost nail to the rightmost.
inline constexpr std::array<NailSpot, kNailCount> kNailSpots{{
    {3, {227, 482}, {228, 469}, {226, 486}, {205, 584}, -30, {228, 464}},
    {2, {309, 553}, {309, 542}, {313, 557}, {323, 656}, -10, {308, 533}},
    {1, {389, 586}, {385, 571}, {388, 586}, {406, 691}, -10, {385, 565}},
    {0, {471, 543}, {466, 530}, {468, 547}, {507, 643}, 0, {461, 522}},
    {4, {485, 361}, {481, 352}, {480, 363}, {524, 459}, 0, {484, 353}},
    {9, {517, 362}, {525, 351}, {519, 364}, {491, 459}, -30, {522, 352}},
    {5, {537, 541}, {541, 529}, {533, 541}, {511, 643}, -30, {546, 515}},
    {6, {617, 585}, {621, 574}, {617, 590}, {609, 687}, -30, {624, 564}},
    {7, {698, 553}, {698, 537}, {690, 556}, {713, 656}, -10, {698, 526}},
    {8, {777, 481}, {778, 469}, {779, 485}, {795, 583}, -10, {779, 456}},
}};

// clang-format off
// Five down the left edge of the screen, then five down the right.
inline constexpr ItemPoints kSidePanels{{{256, 673}, {142, 597}, {89, 470}, {95, 331}, {146, 204},
                                         {767, 672}, {881, 597}, {934, 466}, {924, 325}, {868, 196}}};
inline constexpr ItemPoints kBottles{{{255, 702}, {129, 621}, {73, 484}, {81, 337}, {129, 204},
                                      {774, 705}, {894, 610}, {951, 480}, {939, 339}, {879, 204}}};
inline constexpr ItemPoints kDesigns{{{255, 675}, {142, 600}, {86, 472}, {91, 330}, {143, 205},
                                      {767, 676}, {882, 603}, {941, 465}, {931, 324}, {872, 190}}};
inline constexpr ItemPoints kDiamonds{{{253, 675}, {138, 598}, {82, 466}, {92, 327}, {137, 199},
                                       {767, 672}, {879, 596}, {939, 465}, {925, 321}, {872, 193}}};
inline constexpr ItemPoints kRings{{{258, 670}, {149, 596}, {88, 470}, {95, 328}, {146, 200},
                                    {767, 670}, {886, 598}, {940, 471}, {927, 324}, {874, 195}}};
inline constexpr ItemPoints kTattoos{{{254, 676}, {148, 597}, {85, 472}, {89, 328}, {140, 200},
                                      {767, 675}, {881, 602}, {935, 463}, {919, 324}, {869, 195}}};
/// The first three items are free.
inline constexpr ItemPoints kBadges{{kParked, kParked, kParked, {89, 322}, {139, 194},
                                     {766, 675}, {879, 592}, {935, 463}, {923, 319}, {867, 195}}};
// clang-format on

/// Red, green and blue of the polishes and the glitters.
inline constexpr std::array<std::array<int, 3>, kItemCount> kPolishColours{{
    {233, 134, 5},
    {230, 13, 75},
    {132, 28, 121},
    {62, 94, 234},
    {184, 44, 183},
    {83, 161, 255},
    {241, 198, 19},
    {151, 23, 1},
    {80, 209, 30},
    {137, 203, 205},
}};

/// By nail shape: most of a shape's pictures are filed under this number, not under the shape's own.
inline constexpr std::array kTextureSets{2, 4, 3, 5, 1};
/// By nail shape.
inline constexpr std::array<Vec2, 5> kShinePoints{{{517, 293}, {512, 304}, {515, 314}, {514, 301}, {515, 301}}};

/// An icon's opacity is its state, and so is that of a target or of a tattoo.
inline constexpr int kReady = 255;
inline constexpr int kInUse = 254;
inline constexpr int kDim = 150;

}  // namespace game::nails
