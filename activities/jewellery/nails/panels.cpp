// The six category panels, and the two views that they work on: the close-up of one finger, and both hands.

#include "activities/common/nodes.hpp"
#include "activities/jewellery/nails/nail_art.hpp"
#include "activities/jewellery/nails/nail_motions.hpp"

namespace game {

using namespace nails;

namespace {

constexpr float kLockedScale = 1.01f;  // a category button answers only at scale 1
constexpr float kViewWait = 0.2f;
// Item 1 comes after 0.3 seconds and item 10 after 3, which is also when popInShelf() unlocks the
// buttons.
constexpr float kWaitPerItem = 0.3f;

void markReady(std::span<Sprite* const> targets) {
    for (Sprite* target : targets) target->setOpacity(kReady);
}

}  // namespace

// A view into bottomThumbs, not a copy: it must not be kept while that vector grows or shrinks.
std::span<Sprite* const> NailArt::categoryButtons() const { return std::span(bottomThumbs).last(kCategoryCount); }

void NailArt::touchCategories(Vec2 point) {
    // In the order of Category, which is also that of the buttons.
    static constexpr std::array kOpenings{&NailArt::NailPolish_Call, &NailArt::Glitter_Call, &NailArt::NailDesign_Call,
                                          &NailArt::Diamond_Call,    &NailArt::Ring_Call,    &NailArt::Tatoo_Call};
    for (int category = 0; category < kCategoryCount; ++category) {
        const Sprite* button = categoryButtons()[category];
        if (!isTappedAtFullSize(*button, point)) continue;
        playTouchSound();
        hideHint();
        // Has to come before the opening, since it collapses the very panels and items that the
        // opening brings in. It also takes all the buttons off scale 1, so the rest of this loop
        // finds none to tap.
        AllPanel();
        (this->*kOpenings.at(category))();
    }
}

// Collapses every shelf without asking which one is open, so no record of the open category is
// needed.
void NailArt::AllPanel() {
    for (Sprite* button : categoryButtons()) button->setScale(kLockedScale);
    for (Sprite* panel : sidePanels) collapse(*panel);
    for (const Shelf& items : shelves) {
        for (Sprite* thumb : items.thumbs) collapse(*thumb);
        for (Sprite* badge : items.badges) collapse(*badge);
    }
    tattoos_.closeFrame();
}

void NailArt::NailPolish_Call() {
    touchMode = Mode::PolishOpening;
    markReady(paintCheckpoints);
    openFingerView(artwork_.designUsed);
    popInShelf(Category::Polish, 2.9f, Mode::Polish);
}

void NailArt::Glitter_Call() {
    markReady(paintCheckpoints);
    openFingerView(artwork_.designUsed);
    popInShelf(Category::Glitter, 2.9f, Mode::Glitter);
}

void NailArt::NailDesign_Call() {
    artwork_.preloadDesigns();
    openFingerView(false);
    popInShelf(Category::Design, 3, Mode::Design);
}

void NailArt::Diamond_Call() {
    openFingerView(true);
    popInShelf(Category::Diamond, 3, Mode::Diamond);
}

void NailArt::Ring_Call() {
    openHandView();
    // Waits as long as openHandView() does, so the preview leaves at the moment the view changes.
    artwork_.ringPreview->run(sequence(delay(kViewWait), hide()));
    popInShelf(Category::Ring, 3, Mode::Ring);
}

void NailArt::Tatoo_Call() {
    tattoos_.reopenSpots();
    openHandView();
    // The badges come after 5 seconds here, well after the last thumbnail at 3.
    popInShelf(Category::Tattoo, 5, std::nullopt);
}

void NailArt::popInShelf(Category category, float badgeWait, std::optional<Mode> mode) {
    const Shelf& items = shelf(category);
    for (int item = 0; item < kItemCount; ++item) {
        const float wait = kWaitPerItem * static_cast<float>(item + 1);
        // The empty delay replaces popIn()'s default sound, so a panel and its thumbnail together
        // make one sound instead of two.
        sidePanels[item]->run(popIn(wait, delay(0)));
        items.thumbs[item]->run(popIn(wait));
        items.badges[item]->run(sequence(delay(badgeWait), scaleTo(0.1f, 1)));
    }
    const auto unlock = [this, mode] {
        // A brush may already be in hand when the last item arrives. Overwriting its mode would
        // end the painting in the middle of a stroke.
        if (mode && !isBrushInHand()) touchMode = *mode;
        for (Sprite* button : categoryButtons()) button->setScale(1);
    };
    // Runs beside the last thumbnail's own popIn() and fires after 0.3 * 10 = 3 seconds. Until
    // then the buttons stay at kLockedScale, so no second category can open over this one.
    items.thumbs.back()->run(sequence(delay(kWaitPerItem * kItemCount), call(unlock)));
}

void NailArt::openFingerView(bool showsDesign) {
    // The tattoos go at once, while the view itself changes 0.2 seconds later.
    tattoos_.hideAll();
    after(kViewWait, [this, showsDesign] {
        showView(true);
        // Set after showView(), so that the previews end up as asked whatever the change of view
        // did to them.
        artwork_.designPreview->setVisible(showsDesign);
        artwork_.ringPreview->setVisible(false);
    });
}

void NailArt::openHandView() {
    after(kViewWait, [this] {
        showView(false);
        artwork_.designPreview->setVisible(false);
    });
}

void NailArt::showView(bool isCloseUp) {
    artwork_.showView(isCloseUp);
    // The tattoo pieces belong to the view of both hands, so they are shown exactly when the
    // close-up is not.
    tattoos_.showPieces(!isCloseUp);
}

}  // namespace game
