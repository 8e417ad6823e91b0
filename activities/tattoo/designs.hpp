#pragma once

#include "activities/tattoo/dot_tables.hpp"
#include "engine/core/log.hpp"

namespace game::tattoo {

/// A family of five tattoos, called its parts.
struct Design {
    const char* cover;
    Vec2 coverPosition;
    /// What the names of its parts' pictures have in the middle.
    const char* infix;
    const DesignDots* dots;

    [[nodiscard]] std::string outlineOf(int partNo) const {
        return format("0%d_%sStroke_Part_tattoo.png", partNo, infix);
    }
    [[nodiscard]] std::string thumbnailOf(int partNo) const { return "S_" + outlineOf(partNo); }
};

inline constexpr std::array<Design, kDesignCount> kDesigns{{
    {"animal_tattoo.png", {310, 415}, "", &kAnimalDots},
    {"butterfly_tattoo.png", {485, 415}, "butterfly_", &kButterflyDots},
    {"doll_tattoo.png", {660, 415}, "doll_", &kDollDots},
    {"fish_tattoo.png", {395, 265}, "fish_", &kFishDots},
    {"flower_tattoo.png", {595, 265}, "flower_", &kFlowerDots},
}};

}  // namespace game::tattoo
