/*
 * Shows the thumbs of three categories in pages of five and reports touches on them through one
 * callback. The constructor builds every page of every category up front, hidden, so that turning
 * a page just switches which one is visible. category_ and page_ name the current page, and the
 * tables are looked up by category through indexOf(). Arrow taps do not arrive through the
 * callback: the owner passes its touches to turnPageAt().
 */
#include "activities/jewellery/necklace/catalogue.hpp"

#include "activities/common/nodes.hpp"
#include "activities/common/purchase.hpp"

namespace game::necklace {
namespace {

constexpr int kPageSize = 5;

/// The heights of a page's five places, from the top.
using Column = std::array<float, kPageSize>;

// The entries of kShelves follow the order of Category. Each image name is a format that takes the
// item's number, so gem 7 is used as Diamond_use7_necklace.png.
struct Shelf {
    int itemCount;
    const char* thumbImage;
    const char* useImage;
    float x;
};
constexpr std::array kShelves{
    Shelf{20, "necklace_thumb_%d_necklace.png", "Necklace_Use_new_%d.png", 928},
    Shelf{20, "Gems%d_Thumb_necklace.png", "Diamond_use%d_necklace.png", 925},
    Shelf{25, "pearl_Thumb%d_necklace.png", "pearl_use%d_necklace.png", 927},
};

// One column for each page of designs: 20 designs make 4 pages. A fifth page would need a fifth
// column, or at() throws while the catalogue is being built.
constexpr std::array kDesignColumns{
    Column{552, 467, 384, 282, 193},
    Column{551, 448, 352, 266, 191},
    Column{552, 466, 370, 283, 197},
    Column{559, 473, 383, 289, 202},
};
constexpr Column kGemColumn{570, 475, 380, 285, 190};
constexpr Column kPearlColumn{560, 467.5f, 375, 282.5f, 190};
constexpr Column kBadgeColumn{526, 441, 351, 252, 172};
constexpr float kBadgeX = 924;
constexpr Vec2 kPriceFromBadgeCenter{10, 0};

const Column& columnOf(Category category, int page) {
    if (category == Category::Designs) return kDesignColumns.at(page);
    return category == Category::Gems ? kGemColumn : kPearlColumn;
}

Sprite* addBadge(Node& page, float y) {
    Sprite* badge = addSprite(page, "Coin_For_thumb_tattoo.png", {kBadgeX, y}, {.z = 1});
    addPriceLabel(*badge, badge->size() / 2.f + kPriceFromBadgeCenter);
    return badge;
}

}  // namespace

std::string Item::useImage() const { return format(kShelves.at(indexOf(category)).useImage, number); }

Catalogue::Catalogue(const Callback& onThumb)
    : nextPageArrow(addSprite(*this, "NXT1_necklace.png", {930, 90}, kHidden)),
      prevPageArrow(addSprite(*this, "NXT1_necklace.png", {930, 675}, {.rotation = 180, .visible = false})) {
    for (const Category category : kCategories) {
        // 25 pearls give pages 0 to 4, as 5 * 5 is no longer below 25. addPage() fills all five
        // rows, so itemCount has to be a multiple of kPageSize.
        for (int page = 0; page * kPageSize < kShelves.at(indexOf(category)).itemCount; ++page) {
            pages_.at(indexOf(category)).push_back(addPage(category, page, onThumb));
        }
    }
}

Node* Catalogue::addPage(Category category, int page, const Callback& onThumb) {
    const Shelf& shelf = kShelves.at(indexOf(category));
    Node* sheet = add(std::make_unique<Node>(), {0, 0}, kHidden);
    for (int row = 0; row < kPageSize; ++row) {
        // Numbers run on across pages: page 2, row 3 holds item 2 * 5 + 3 + 1 = 14.
        Item item{category, page * kPageSize + row + 1};
        // Set before the callback below copies the item, so that the copy knows its badge and can
        // tell whether the item is still locked.
        if (item.number > kFreeItems) item.badge = addBadge(*sheet, kBadgeColumn.at(row));
        addButton(*sheet, format(shelf.thumbImage, item.number), {shelf.x, columnOf(category, page).at(row)})
            ->onTouch([item, onThumb](const Button::Event& event) { onThumb(item, event); });
    }
    return sheet;
}

void Catalogue::showFirstPage(Category category) {
    // Has to happen before category_ changes, because showPage() hides a page of the current
    // category only.
    pages_.at(indexOf(category_)).at(page_)->setVisible(false);
    category_ = category;
    // Keeps the lookup in showPage() in range: coming from page 4 of the pearls, the designs have
    // no page 4 to hide.
    page_ = 0;
    showPage(0);
}

bool Catalogue::turnPageAt(Vec2 point) {
    // The catalogue's own visibility counts too, so the arrows stop answering once the whole
    // catalogue is hidden.
    const auto isHit = [&](const Sprite* arrow) { return isVisible() && isTapped(*arrow, point); };
    if (!isHit(nextPageArrow) && !isHit(prevPageArrow)) return false;
    isHit(nextPageArrow) ? next_panel_turn() : prev_panel_turn();
    return true;
}

void Catalogue::showPage(int page) {
    const std::vector<Node*>& pages = pages_.at(indexOf(category_));
    pages.at(page_)->setVisible(false);
    page_ = page;
    pages.at(page_)->setVisible(true);
    prevPageArrow->setVisible(page > 0);
    // On the last of 4 pages, 3 + 1 < 4 is false and the arrow goes.
    nextPageArrow->setVisible(page + 1 < std::ssize(pages));
    if (category_ == Category::Designs) return;
    // A gem or a pearl is dragged in a picture of its own from the moment it is pressed.
    for (int row = 0; row < kPageSize; ++row) preloadPicture(Item{category_, page * kPageSize + row + 1}.useImage());
}

}  // namespace game::necklace
