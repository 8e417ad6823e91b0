#pragma once

#include <array>
#include <functional>
#include <vector>

#include "app/globals.hpp"
#include "engine/engine.hpp"

namespace game::necklace {

enum class Category { Designs = 1, Gems, Pearls };
inline constexpr std::array kCategories{Category::Designs, Category::Gems, Category::Pearls};

struct Item {
    Category category;
    int number;  // from 1
    /// Visible until the item is bought. Free items have none.
    Sprite* badge = nullptr;

    [[nodiscard]] bool isLocked() const { return badge != nullptr && badge->isVisible(); }
    /// The necklace as it is worn, or the gem or pearl as it is dragged and placed.
    [[nodiscard]] std::string useImage() const;
};

/// The column of thumbs with their price badges, five to a page, and the two arrows that turn the pages.
/// It starts with no page shown.
class Catalogue final : public Node {
public:
    using Callback = std::function<void(const Item&, const Button::Event&)>;

    explicit Catalogue(const Callback& onThumb);

    void showFirstPage(Category category);
    /// Turns the page if an arrow is shown at `point`. Returns whether one is.
    bool turnPageAt(Vec2 point);

private:
    Node* addPage(Category category, int page, const Callback& onThumb);
    void next_panel_turn() { showPage(page_ + 1); }
    void prev_panel_turn() { showPage(page_ - 1); }
    void showPage(int page);

    std::array<std::vector<Node*>, kCategories.size()> pages_;
    Sprite* nextPageArrow;
    Sprite* prevPageArrow;
    Category category_ = Category::Designs;
    int page_ = 0;
};

/// The place of a category in a table that starts with the designs.
[[nodiscard]] constexpr std::size_t indexOf(Category category) { return static_cast<std::size_t>(category) - 1; }

}  // namespace game::necklace
