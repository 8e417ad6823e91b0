#pragma once

#include <string>

#include "activities/common/model_slots.hpp"
#include "activities/fashion/garment/cut_paths.hpp"
#include "activities/fashion/garment/dot_layouts.hpp"

namespace game::garment {

enum class Category { Trousers, Palazzo, TShirt };
inline constexpr std::array kCategories{Category::Trousers, Category::Palazzo, Category::TShirt};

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

}  // namespace game::garment
