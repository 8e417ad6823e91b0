#pragma once

#include <algorithm>
#include <span>

#include "activities/common/steps.hpp"

namespace game::shop {

/// Most tasks have three stages in a row: offered, in the hand, and playing out their end, when no touch counts.
enum class Stage {
    Intro = 0,
    // clang-format off
    Garbage = 1, GarbageDone,
    SweepOffered = 3, Sweeping, SweepDone,
    MopOffered = 6, Mopping, MopDone,
    DusterOffered = 9, Dusting, DusterDone,
    WasherOffered = 12, Washing, WasherDone,

    RollerOffered = 15, Painting, RollerDone,
    GlueOffered = 18, AimingGlue, Gluing,
    GlassOffered = 21, CarryingGlass, GlassDone,
    Furniture = 24, FurnitureDone,
    PipeOffered = 26, CarryingPipe, PipeDone,
    TapOffered = 29, Refilling,

    StickerOffered = 50, CarryingSticker, StickerDone,
    PaperOffered = 53, Opening,
    ConeOffered = 55, CarryingCone, ConeDone,
    ScoopOffered = 58, CarryingScoop, ScoopDone,
    CreamOffered = 61, CarryingCream, CreamDone,
    SprinklesOffered = 64, CarryingSprinkles, SprinklesDone,
    CustomerLeaving = 67,
    // clang-format on
};

/// Of a piece of garbage or furniture, which may be taken in any order.
enum class ItemState { Waiting = 0, Held = 1, Placed = 2 };

inline bool allPlaced(std::span<const ItemState> items) {
    return std::ranges::all_of(items, [](ItemState state) { return state == ItemState::Placed; });
}

}  // namespace game::shop
