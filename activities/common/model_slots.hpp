// The slots of the model whom the garment studio, the photo studio and the contest show. Their capitals are irregular.
#pragma once

#include "activities/common/slots.hpp"

namespace game::model_slots {

/// Of each kind of garment.
inline constexpr int kDesignCount = 10;
inline constexpr int kPatternCount = 5;
inline constexpr int kStickerCount = 10;

/// She herself, without clothes or shoes.
[[nodiscard]] Names body();

// Each of these counts from 1.
[[nodiscard]] Names shoes(int number);
[[nodiscard]] Names top(int number);
[[nodiscard]] Names trousers(int number);
[[nodiscard]] Names palazzo(int number);
[[nodiscard]] Names pattern(int number);
[[nodiscard]] Names legSticker(int number);
[[nodiscard]] Names chestSticker(int number);

/// The first design of each kind.
[[nodiscard]] Names firstOutfit();
/// All her other clothes and decorations.
[[nodiscard]] Names otherOutfits();

}  // namespace game::model_slots
