// The second stage: five tabs of twenty items, which fill the cover or are stuck on it.

#include <algorithm>

#include "activities/common/celebration.hpp"
#include "activities/common/nodes.hpp"
#include "activities/common/purchase.hpp"
#include "activities/common/sounds.hpp"
#include "activities/show/photo/photoshoot.hpp"

namespace game {
namespace {

// One row describes one tab. Both names are patterns that take the item number, 1 to 20.
struct TabLayout {
    Vec2 position;
    const char* thumbnails;
    Vec2 thumbnailOffset;  // from the centre of its card
    const char* pictures;
};
// Indexed by Tab, so the rows must keep the order of that enum.
constexpr std::array<TabLayout, photoshoot::TabCount> kTabs{{
    {{48, 445}, "colour_panel_megazine%d.png", {-10, 20}, "color_Use_magazine_%d.png"},
    {{46, 355}, "PatternThumb_magazine_%d.png", {-10, 20}, "PatternUse_magazine_%d.png"},
    {{43, 266}, "worldBg_Panel_magazine_%d.png", {-15, 20}, "worldBg_Use_magazine_%d.png"},
    {{41, 178}, "pageText_Panel_magazine_%d.png", {-10, 20}, "pageText_Use_magazine_%d_.png"},
    {{41, 92}, "pageIcon_Panel_magazine_%d.png", {-10, 20}, "pageIcon_Use_magazine_%d.png"},
}};

// In each tab items 1 to 17 get a price badge, and 18 to 20 are free.
constexpr int kLastLockedItem = 17;
constexpr Vec2 kBadgeOffset{-20, -20};
constexpr Vec2 kListCenter{223, 300};
constexpr Vec2 kListWindow{323, 502};
// Much taller than the window's 502, as it has to hold ten rows of cards 150 apart.
constexpr Vec2 kListContent{323, 1568};

/// In two columns from the bottom up, so the list opens on the last items, which are free.
Vec2 cardPosition(int number) {
    // Item 1 lies at {90, 75}, item 2 beside it at {235, 75}, and item 20 at {235, 1425}.
    const int column = (number - 1) % 2;
    const int row = (number - 1) / 2;
    return {90 + 145 * column, 75 + 150 * row};
}

}  // namespace

void photoshoot::buildEditor() {
    editor_ = addLayer(*this, {0, 0}, kCollapsed);
    const auto furnish = [this](const char* picture, Vec2 position) { addSprite(*editor_, picture, position); };
    furnish("black_megazine.png", kScreenCenter);
    furnish("magazine_light_megazine.png", {576, 394});
    furnish("magazine_page_megazine.png", photo::kPageCenter);
    // Hidden until applyItem sets a picture, so this first one only gives the sprite something to
    // start with.
    pageFill_ = addSprite(*editor_, "color_Use_magazine_1.png", {726, 373}, kHidden);
    furnish("penal_down_megazine.png", {208, 298});
    furnish("light_megazine.png", {508, 397});
    for (int tab = 0; tab < TabCount; ++tab) {
        Button* button = addButton(*editor_, format("%d_megazine.png", tab + 1), kTabs.at(tab).position);
        // The tab is captured by value because the loop variable is gone by the time the button is
        // pressed.
        button->on(Button::Phase::Began, [this, tab] {
            playButtonSound();
            openTab(static_cast<Tab>(tab));
            preloadFreeItems(static_cast<Tab>(tab));
        });
    }
    furnish("penel_page_up_megazine_bounding.png", kListCenter);
    furnish("mesh_megazine.png", photo::kPageCenter);
}

void photoshoot::buildItemList() {
    itemList_ = add(std::make_unique<ScrollView>(kListWindow, kListContent, ScrollView::Axis::Vertical), kListCenter,
                    kCollapsed);
    itemList_->setBounces(true);
    for (int number = 1; number <= kItemCount; ++number) {
        // The cards are shared by all tabs: they are laid out once, and each shelf puts its own
        // thumbnails and badges at offsets from the same positions.
        addSprite(itemList_->content(), "thumb_penal_megazine.png", cardPosition(number));
    }
    for (int tab = 0; tab < TabCount; ++tab) buildShelf(static_cast<Tab>(tab));
    // Building hides no shelf, so this call is what leaves only the first tab's items showing.
    openTab(ColourTab);
}

void photoshoot::buildShelf(Tab tab) {
    const TabLayout& layout = kTabs.at(tab);
    Shelf& shelf = shelves_.at(tab);
    shelf.items = itemList_->content().add(std::make_unique<Node>());
    for (int number = 1; number <= kItemCount; ++number) {
        const Vec2 card = cardPosition(number);
        Button* item = addButton(*shelf.items, format(layout.thumbnails, number), card + layout.thumbnailOffset);
        item->onTouch([this, tab, number](const Button::Event& event) {
            if (event.phase == Button::Phase::Began) OnButtonClick(tab, number, toLocal(event.touch.start));
        });
        // The badges of items 18 to 20 stay null, which OnButtonClick takes as free.
        if (number <= kLastLockedItem) shelf.badges.at(number - 1) = addPriceBadge(*shelf.items, card + kBadgeOffset);
    }
}

void photoshoot::dataHide() {
    for (const Shelf& shelf : shelves_) shelf.items->setVisible(false);
}

void photoshoot::openTab(Tab tab) {
    dataHide();
    shelves_.at(tab).items->setVisible(true);
}

void photoshoot::preloadFreeItems(Tab tab) {
    // Loads items 20, 19 and 18. Items the player has bought are not loaded ahead here.
    for (int number = kItemCount; number > kLastLockedItem; --number) {
        preloadPicture(format(kTabs.at(tab).pictures, number));
    }
}

void photoshoot::OnButtonClick(Tab tab, int number, Vec2 point) {
    playButtonSound();
    Shelf& shelf = shelves_.at(tab);
    // A visible badge means the item is still to be paid for. This tap then goes to buyItem alone,
    // and neither applies the item nor marks the tab as used.
    if (Sprite* badge = shelf.badges.at(number - 1); badge && badge->isVisible()) {
        buyItem(*badge, *Coin_photoshoot, *popup_, point);
        return;
    }
    // Set before applyItem, so the tab counts as used even when that returns false.
    shelf.isUsed = true;
    checkNext();
    if (applyItem(tab, number)) toolEndParticle(*this, {724, 398});
}

bool photoshoot::applyItem(Tab tab, int number) {
    const std::string picture = format(kTabs.at(tab).pictures, number);
    if (tab == TextTab) return texts_.place(picture);
    if (tab == IconTab) return icons_.place(picture);
    // The first three tabs share one sprite, so a colour, pattern or background replaces whichever
    // of them came before.
    pageFill_->setPicture(picture);
    pageFill_->setVisible(true);
    return true;
}

void photoshoot::checkNext() {
    // The flag lets the rest run only once; without it, an item tapped after pressDone would bring
    // the Done button back.
    if (isComplete_ || !std::ranges::all_of(shelves_, &Shelf::isUsed)) return;
    isComplete_ = true;
    Coin_photoshoot->Next_Btn->setPosition({300, 692});
    doneButton_->setScale(1);
}

void photoshoot::pressDone() {
    audio::play("touch_.mp3");
    doneButton_->setScale(0);
    payForActivity(*Coin_photoshoot);
}

}  // namespace game
