#pragma once

#include "activities/shop/ice_cream/shop_nodes.hpp"

namespace game::shop {

/// The way of the hinting hand.
struct Hint {
    Vec2 from;
    Vec2 to;
};

/// Only the spiders need more arrows than this one.
inline constexpr int kTaskArrow = 1;

inline constexpr const char* kPickSound = "button_touch123k.mp3";
inline constexpr const char* kCleaningPickSound = "button_touch.mp3";
inline constexpr const char* kFitSound = "open_the_popup.mp3";
inline constexpr const char* kEmptyButton = "tool_buttonqvt.png";
inline constexpr const char* kTaskBurst = "Gen_Par.plist";
inline constexpr const char* kItemBurst = "newParticles_4.plist";

/// A tool waits on a button, which is empty while the tool is in the hand.
struct Tool {
    Sprite* ShopNodes::*thumb;
    Sprite* ShopNodes::*use;
    const char* thumbPicture;
    /// From the finger to the working tip.
    Vec2 probeOffset;
    const char* pickSound;
    const char* loop = nullptr;
    /// Whether the loop is silent until the tool first reaches its work.
    bool loopWaits = false;
    Hint hint;
    /// Whether the hint comes back when the tool is let go. Tools without it have arrows that stay.
    bool hintsAgain = true;
};

inline constexpr Tool kMop{
    .thumb = &ShopNodes::Mop_Thumb,
    .use = &ShopNodes::Mop_Use,
    .thumbPicture = "mop_thumbqvt.png",
    .probeOffset = {-40, -120},
    .pickSound = kCleaningPickSound,
    .loop = "rubbing_soap.mp3",
    .hint = {{103.66f, 44.4f}, {526.42f, 100.8f}},
};
inline constexpr Tool kDuster{
    .thumb = &ShopNodes::Spider_Tool_Thumb,
    .use = &ShopNodes::Spider_Tool_Use,
    .thumbPicture = "spider_tool_thumbqvt.png",
    .probeOffset = {110, 120},
    .pickSound = kCleaningPickSound,
    .loop = "ZJ_towel_rub.mp3",
    .loopWaits = true,
    .hint = {{126.2f, 28.8f}, {727.44f, 633.6f}},
    .hintsAgain = false,
};
inline constexpr Tool kWasher{
    .thumb = &ShopNodes::Wall_Clean_Thumb,
    .use = &ShopNodes::Wall_Clean_Use,
    .thumbPicture = "Wall_Clean_thumbqvt.png",
    .probeOffset = {0, 0},
    .pickSound = kCleaningPickSound,
    .loop = "P031_wash_machine.mp3",
    .hint = {{115.38f, 19.2f}, {519.21f, 520.8f}},
};
inline constexpr Tool kRoller{
    .thumb = &ShopNodes::Color_Tool_Thumb,
    .use = &ShopNodes::Color_Tool_Use,
    .thumbPicture = "Color_tool_thumbqvt.png",
    .probeOffset = {0, 100},
    .pickSound = kPickSound,
    .loop = "rubbing_cream.mp3",
    .loopWaits = true,
    .hint = {{114.48f, 32.4f}, {548.96f, 422.4f}},
    .hintsAgain = false,
};
inline constexpr Tool kGlueGun{
    .thumb = &ShopNodes::Glue_Gun_Thumb,
    .use = &ShopNodes::Glue_Gun_Use,
    .thumbPicture = "Glue_Gun_thumbqvt.png",
    .probeOffset = {60, 50},
    .pickSound = kPickSound,
    .hint = {{122.59f, 21.6f}, {887.89f, 338.4f}},
};

[[nodiscard]] inline Action slideIn(float wait, Vec2 way = kSlideIn) {
    return sequence(delay(wait), backOut(moveBy(1, way)));
}

[[nodiscard]] inline Action slideOut(float wait, Vec2 way = -kSlideIn) {
    return sequence(delay(wait), backIn(moveBy(1, way)));
}

}  // namespace game::shop
