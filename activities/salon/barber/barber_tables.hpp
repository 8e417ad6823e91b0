#pragma once

#include <array>

#include "activities/common/steps.hpp"
#include "app/globals.hpp"

namespace game::barber {

/// Odd steps wait for a tool or a style button to be touched; in the even step that follows it is in use.
enum class Stage {
    CallCream = 0,
    PickCream,
    Cream,
    PickComb,
    Comb,
    PickTrimmer,
    Trimmer,
    PickScissors,
    Scissors,
    PickFoam,
    Foam,
    PickWater,
    Water,
    PickDryer,
    Dryer,
    PickStraightener,
    Straightener,
    OpenBeards,
    Beards,
    OpenHaircuts,
    Haircuts,
    OpenEarrings,
    Earrings,
    Finished,
};

[[nodiscard]] constexpr bool isWaiting(Stage stage) { return static_cast<int>(stage) % 2 == 1; }
[[nodiscard]] constexpr bool isToolInHand(Stage stage) {
    return stage >= Stage::Cream && stage <= Stage::Straightener && !isWaiting(stage);
}
/// The index of the button, and of the tool, that a step belongs to.
[[nodiscard]] constexpr int buttonOf(Stage stage) { return (static_cast<int>(stage) - 1) / 2; }
/// The number of the hint for a step that waits.
[[nodiscard]] constexpr int hintOf(Stage stage) { return stage == Stage::CallCream ? 1 : buttonOf(stage) + 2; }

inline constexpr int kButtonCount = 11;
inline constexpr int kButtonsPerGroup = 3;
inline constexpr int kLastGroup = 4;
/// Buttons, the cream tray and the side panel wait this far from their places.
inline constexpr Vec2 kSlide{500, 0};
inline constexpr Vec2 kClockOffScreen{1100, 0};
inline constexpr int kArrow = 1;
inline constexpr const char* kPraiseBurst = "clean.plist";

/// In the button's own space.
inline constexpr std::array<Vec2, kButtonCount> kIconPlaces{{
    {73.9f, 73.2f},
    {71.2f, 79.2f},
    {67.6f, 69.6f},
    {73.9f, 73.2f},
    {71.2f, 79.2f},
    {67.6f, 69.6f},
    {73.9f, 73.2f},
    {71.2f, 79.2f},
    {73.9f, 72.0f},
    {73.9f, 73.2f},
    {71.2f, 79.2f},
}};

/// Which sounds stop when a tool is finished or let go.
enum class Hush { None, Own, All };

/// Offsets count from the finger.
struct ToolRules {
    Vec2 spriteOffset{0, 0};
    Vec2 probeOffset{0, 0};
    Vec2 particleOffset{0, 0};
    /// The slots that each hitting move fades in and out. The sprays have none: they work on the foam.
    const char* rising = nullptr;
    const char* falling = nullptr;
    /// Hitting moves repeat this sound, at most once in `soundSeconds`.
    const char* sound = nullptr;
    float soundSeconds = 0;
    /// A tool with frames plays them, and shows its particles, along with its sound.
    std::array<const char*, 2> frames{};
    Hush whenFinished = Hush::All;
    Hush whenLetGo = Hush::All;
};

inline constexpr std::array kTools{
    ToolRules{.rising = "Black_mask", .falling = "skin_dark_part", .sound = "rubbing_cream.mp3", .soundSeconds = 3.24f},
    ToolRules{.falling = "comb_hair", .sound = "comb.mp3", .soundSeconds = 0.47f},
    ToolRules{.probeOffset = {-30, 83}, .particleOffset = {-30, 83}, .falling = "Trimmer_hair"},
    ToolRules{.probeOffset = {-30, 83},
              .particleOffset = {-30, 83},
              .falling = "scissor_beard_hair",
              .sound = "scissor2.mp3",
              .soundSeconds = 0.29f,
              .frames = {"BVL_Scissor_use2.png", "BVL_Scissor_use1.png"},
              .whenLetGo = Hush::Own},
    ToolRules{.probeOffset = {-120, 83},
              .particleOffset = {-70, 83},
              .sound = "deodorant-spray-1.mp3",
              .soundSeconds = 0.94f,
              .frames = {"beard_sprey_02.png", "beard_sprey_01.png"},
              .whenFinished = Hush::None,
              .whenLetGo = Hush::Own},
    ToolRules{.probeOffset = {-110, 83},
              .particleOffset = {-75, 85},
              .sound = "cleaningSpray.mp3",
              .soundSeconds = 0.84f,
              .frames = {"BVL_Water_Spray2.png", "BVL_Water_Spray1.png"},
              .whenFinished = Hush::None,
              .whenLetGo = Hush::Own},
    ToolRules{.probeOffset = {-150, 83},
              .particleOffset = {-200, 83},
              .rising = "statner_beard",
              .falling = "bead_wash_and_dryer",
              .whenFinished = Hush::Own,
              .whenLetGo = Hush::Own},
    ToolRules{.spriteOffset = {40, 50},
              .probeOffset = {85, 163},
              .falling = "statner_beard",
              .sound = "Kemfo_brush_brushing_hair.mp3",
              .soundSeconds = 0.39f},
};

[[nodiscard]] constexpr const ToolRules& rulesOf(Stage stage) { return kTools.at(buttonOf(stage)); }

/// The skeleton spells each of them differently.
inline constexpr std::array Beard_Slot_Names{
    "beard_style_01", "Beard_style_02", "Beard_Style_03", "Beard_Style_04", "beard_Style_05",
    "beard_Style_06", "beard_Style_07", "beard_Style_08", "beard_Style_09",
};

}  // namespace game::barber
