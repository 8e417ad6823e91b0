#pragma once

#include <array>

#include "app/globals.hpp"
#include "engine/core/geometry.hpp"

namespace game::stage {

inline constexpr int kCategoryCount = 5;
inline constexpr int kItemCount = 5;
inline constexpr int kFreeDecorations = 2;
inline constexpr int kStarsInARow = 5;

enum Category { Light, Display, Balloons, LedLight, Speakers };

struct Decoration {
    const char* thumbnails;
    const char* pictures;
    Vec2 position;
    Vec2 button;
    Vec2 icon;
    /// A pick scales the decoration to this and back, `pulses` times.
    float pulseScale;
    unsigned pulses;
};
inline constexpr std::array<Decoration, kCategoryCount> kDecorations{{
    {"light_thume_%d_contest.png", "light_%d_contest.png", {512, 444}, {262, 60}, {261, 64}, 0.9f, 1},
    {"display_thume_%d_contest.png", "display_%d_contest.png", {512, 468}, {379, 60}, {379, 61}, 1.1f, 1},
    {"ballon_thume_%d_contest.png", "ballons_%d_contest.png", {512, 102}, {496, 60}, {498, 65}, 0.9f, 1},
    {"led_light_thume_%d_contest.png", "led_light_%d_contest.png", {605, 703}, {617, 60}, {617, 60}, 0.9f, 1},
    {"Speakers_thume_%d_contest.png", "Speakers_%d_contest.png", {512, 313}, {736, 60}, {736, 62}, 0.9f, 2},
}};
inline constexpr std::array kBackToFront{Display, Light, Speakers, Balloons, LedLight};

inline constexpr std::array<Vec2, kItemCount> kThumbnails{{{953, 464}, {952, 377}, {953, 288}, {951, 202}, {952, 121}}};

/// Of the items that follow the free ones.
struct Lock {
    Vec2 badge;
    Vec2 coinTarget;
};
inline constexpr std::array<Lock, kItemCount - kFreeDecorations> kLocks{{
    {{950, 269}, {904, 271}},
    {{950, 188}, {904, 190}},
    {{950, 96}, {904, 97}},
}};

struct Side {
    Vec2 contestant;
    Vec2 cameraFlash;
    Vec2 likeButton;
    Vec2 votingPanel;
    std::array<float, kStarsInARow> starsX;
    Vec2 paperBurst;
};
inline constexpr std::array<Side, 2> kSides{{
    {{340, 168}, {335, 246}, {200, 232}, {311, 106}, {218, 265, 314, 360, 407}, {347, 768}},
    {{660, 168}, {849, 172}, {841, 232}, {737, 106}, {644, 691, 740, 787, 832}, {665, 756}},
}};
inline constexpr float kStarsY = 94;

struct Outfit {
    int top;
    int trousers;
};
/// Photo by photo.
inline constexpr std::array<Outfit, 10> kOutfits{
    {{1, 8}, {5, 1}, {2, 3}, {7, 2}, {3, 10}, {4, 3}, {4, 1}, {9, 4}, {5, 6}, {2, 5}}};
inline constexpr int kLastPhoto = kOutfits.size();

/// The odd photos are of the first contestant, and the even ones of the second.
[[nodiscard]] constexpr int sideOf(int photo) { return (photo - 1) % 2; }

/// Round by round, the stars of the two contestants, whichever of them the player likes.
inline constexpr std::array<std::array<int, 2>, kLastPhoto / 2> kVotes{{{3, 5}, {4, 2}, {5, 4}, {3, 4}, {5, 3}}};

}  // namespace game::stage
