/*
 * Describes the seven tools as constant data, which the salon's code reads by tool number. The
 * current step divided by two gives the tool, so Stage, Tool and kTools must keep the same order:
 * Cutting is 3, which gives 1, the scissors. Optional parts are null where a tool has none, and
 * the code that runs the tools tests for that.
 */
#pragma once

#include <array>

#include "app/globals.hpp"

namespace game::hair_salon {

// The order carries meaning beyond indexing: finishTool() and putBackTool() compare tools with <=
// and <.
enum Tool : int { Spray, Scissors, Tube, Shampoo, Shower, Dryer, Comb };

/// The particles that a tool gives off, placed in its picture.
struct Effect {
    const char* file = nullptr;
    Vec2 position{0, 0};
    int z = 0;
    float rotation = 0;
};

struct ToolKind {
    const char* thumbnail;
    const char* picture;
    /// The other frame of a tool that moves as it works.
    const char* workingPicture = nullptr;
    // Null for the shampoo, which loops no sound and plays its drops from shampoo().
    const char* sound = nullptr;
    // Tools with the same height belong to groups that come at different times.
    float buttonY;
    // From the finger to the point that must meet the hair: the spray held at {500, 400} probes
    // {430, 480}.
    Vec2 probeOffset;
    Effect effect{};
};

inline constexpr std::array<ToolKind, 7> kTools{{
    {.thumbnail = "HairSalonWater_Spray_Thumb.png",
     .picture = "HairSalonWater_Spray1.png",
     .workingPicture = "HairSalonWater_Spray2.png",
     .sound = "Kemfo_spray.mp3",
     .buttonY = 518,
     .probeOffset = {-70, 80},
     .effect = {"Car_Spray.plist", {4.880249f, 167.90033f}}},
    {.thumbnail = "HairSalonScissor_thumb.png",
     .picture = "HairSalonScissor_use1.png",
     .workingPicture = "HairSalonScissor_use2.png",
     .sound = "A_Scissor_Loop.mp3",
     .buttonY = 336,
     .probeOffset = {-30, 40},
     .effect = {"Tovask_Scissorparticle.plist", {62.457733f, 149.800354f}, -1}},
    {.thumbnail = "HairSalonTyub_thumb.png",
     .picture = "HairSalonTyub_use1.png",
     .workingPicture = "HairSalonTyub_use2.png",
     .sound = "rubbing_soap.mp3",
     .buttonY = 160,
     .probeOffset = {-70, -50}},
    {.thumbnail = "HairSalonShampoo_thumb.png",
     .picture = "HairSalonShampoo_use1.png",
     .workingPicture = "HairSalonShampoo_use2.png",
     .buttonY = 518,
     .probeOffset = {-70, 50}},
    {.thumbnail = "HairSalonshower_thumb.png",
     .picture = "HairSalonshower_use.png",
     .sound = "shower_new_1.mp3",
     .buttonY = 336,
     .probeOffset = {-60, 150},
     .effect = {"shower_particle_final.plist", {22.791565f, 681.600342f}, -1}},
    {.thumbnail = "HairSalonDryer_thumb.png",
     .picture = "HairSalonDryer_use.png",
     .sound = "dryer.mp3",
     .buttonY = 160,
     .probeOffset = {-60, 70},
     .effect = {"dryer_particle.plist", {-3.74649f, 192.600372f}, -1, 20}},
    {.thumbnail = "HairSalonComb_thumb.png",
     .picture = "HairSalonComb_use.png",
     .sound = "brush_comb_hair1.mp3",
     .buttonY = 336,
     .probeOffset = {40, 0},
     .effect = {"hairCombingOrange.plist", {167.471802f, 49.700287f}}},
}};

// Hair_Normal starts with this picture, changes to the next one when sprayed, and comes back to
// this one when cut.
inline constexpr const char* kDryHair = "HairSalonhair_for_normal.png";
inline constexpr const char* kUncutHair = "HairSalonCutting_hair.png";

}  // namespace game::hair_salon
