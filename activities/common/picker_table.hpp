#pragma once

// What a PagedPicker is told about its scene. Times are seconds; categories and items count from 1, pages from 0.

#include <vector>

#include "app/globals.hpp"

namespace game::picker {

/// When a page arrow shows, if not after a delay.
inline constexpr float kAtOnce = 0;
inline constexpr float kNever = -1;

/// How a page comes on screen.
struct Entrance {
    /// When its first item pops in. The others follow 0.2 s apart.
    float firstPop = 0;
    float nextArrow = kNever;
    float upArrow = kNever;
    /// How long touches are kept out.
    float lock = 0;
};

struct Category {
    /// That of its button.
    int number = 0;
    /// A pattern with one %d.
    const char* thumbnails = nullptr;
    /// Likewise, for items that are large pictures. Those of a page are decoded while it comes in.
    const char* pictures = nullptr;
    int items = 10;
    /// Every page fills these from the first on.
    std::vector<Vec2> places{};
    Vec2 badgeOffset{0, 0};
    /// Page 0, when the category is chosen.
    Entrance opening{};
    /// Pages 1, 2, ... by the next arrow.
    std::vector<Entrance> forward{};
    /// Pages 0, 1, ... by the up arrow.
    std::vector<Entrance> back{};
    const char* burst = nullptr;
    Vec2 burstPoint{0, 0};
};

struct Control {
    const char* picture = nullptr;
    Vec2 position{0, 0};
    bool isUpsideDown = false;
};

struct Table {
    const char* background = nullptr;
    Vec2 levelButton{0, 0};
    Vec2 moreButton{0, 0};
    /// Where Next and Done appear, once every category has been used.
    Vec2 nextButton{0, 0};
    Vec2 doneButton{0, 0};
    /// It slides from `panelStart` to its position when the first category is chosen.
    Control panel{};
    Vec2 panelStart{0, 0};
    Control nextArrow{};
    Control upArrow{};
    /// How long touches are kept out after the build.
    float openingLock = 0;
    /// A further pick in this category brings Done back, and it pays again.
    int encoreCategory = 0;
    /// A chosen button turns about its vertical axis, and jumps this high.
    float buttonJump = 0;
    /// Badges pop in with a sound, like their thumbnails. Two quirks are heard but not seen:
    bool badgesOpenSilently = false;
    bool freeItemsPopBadges = false;
    std::vector<Category> categories{};
};

/// `count` places from `top` downwards.
[[nodiscard]] inline std::vector<Vec2> column(Vec2 top, float pitch, int count) {
    std::vector<Vec2> places(count, top);
    for (int row = 0; row < count; ++row) places[row].y -= pitch * static_cast<float>(row);
    return places;
}

}  // namespace game::picker
