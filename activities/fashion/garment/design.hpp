#pragma once

#include <string>

#include "activities/common/slots.hpp"
#include "activities/fashion/garment/cut_paths.hpp"
#include "activities/fashion/garment/dot_layouts.hpp"

namespace game::garment {

enum class Category { Trousers, Palazzo, TShirt };
inline constexpr std::array kCategories{Category::Trousers, Category::Palazzo, Category::TShirt};
inline constexpr int kDesignsPerCategory = 10;
inline constexpr int kPatternCount = 5;
inline constexpr int kStickerCount = 10;

/// What the designs of one outline have in common.
struct Shape {
    const DotLayout& dots;
    const CutPath& cut;
    /// Where the sewn garment and its decorations lie.
    Vec2 sewnAt;
    Vec2 stickerAt;
    std::optional<Vec2> patternAt{};
};

/// One of the thirty garments.
struct Design {
    enum class Stage { Thumbnail, Outline, Sketch, Paper, Sewn };

    Category category = Category::Trousers;
    int number = 1;

    [[nodiscard]] const Shape& shape() const;
    [[nodiscard]] std::string picture(Stage stage) const;
    /// The model's slots that show it, with plain clothes to go with it. A pattern or sticker of 0 is none.
    [[nodiscard]] Names outfit(int patternNo, int stickerNo) const;
};

/// The model's slots for the first design of each kind, which stay as the skeleton's file has them until the show.
[[nodiscard]] Names firstOutfitSlots();
/// All her other clothes and decorations.
[[nodiscard]] Names otherOutfitSlots();

}  // namespace game::garment
