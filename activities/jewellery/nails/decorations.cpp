// Picking and buying items, and painting with the brush. Items count from 0, and their pictures from 1.

#include <algorithm>

#include "activities/common/dragged_tool.hpp"
#include "activities/common/nodes.hpp"
#include "activities/common/paint_stroke.hpp"
#include "activities/common/purchase.hpp"
#include "activities/jewellery/nails/nail_art.hpp"
#include "activities/jewellery/nails/nail_motions.hpp"

namespace game {

using namespace nails;

namespace {

constexpr Vec2 kBristles{0, -100};  // from the finger
constexpr float kPolishDot = 70;
constexpr float kGlitterDot = 50;
constexpr Vec2 kBurstOverNail{511, 412};

// Items count from 0 here, so the item is the index itself, and `at` throws if it is beyond the
// table.
Color polishColour(int item) {
    const auto [red, green, blue] = kPolishColours.at(item);
    return rgb(red, green, blue);
}

}  // namespace

// The mode decides which shelf can be tapped. With a brush in hand the mode has no entry in
// `kPickers`, so nothing is picked while painting.
void NailArt::touchItems(Vec2 point) {
    struct Picker {
        Mode mode;
        Category category;
        void (NailArt::*pick)(int);
    };
    static constexpr std::array<Picker, 5> kPickers{{
        {Mode::Polish, Category::Polish, &NailArt::pickPolish},
        {Mode::Glitter, Category::Glitter, &NailArt::pickGlitter},
        {Mode::Design, Category::Design, &NailArt::pickDesign},
        {Mode::Diamond, Category::Diamond, &NailArt::pickDiamond},
        {Mode::Ring, Category::Ring, &NailArt::pickRing},
    }};
    const auto* picker = std::ranges::find(kPickers, touchMode, &Picker::mode);
    if (picker == kPickers.end()) return;

    const Shelf& items = shelf(picker->category);
    for (int item = 0; item < kItemCount; ++item) {
        if (!isTappedAtFullSize(*items.thumbs[item], point)) continue;
        // A visible badge marks an item that is still to be bought, so the tap goes to `buy` and
        // the item is not applied.
        if (items.badges[item]->isVisible()) {
            buy(*items.badges[item]);
            return;
        }
        hideHint();
        (this->*picker->pick)(item);
    }
}

// The size of a thumbnail matters only for buying: a badge responds once its thumbnail has reached
// scale 1. Sound and hint follow only if `take` reports success.
void NailArt::touchTattooThumbs(Vec2 point) {
    const Shelf& items = shelf(Category::Tattoo);
    const std::optional<int> item = indexAt(items.thumbs, point);
    if (!item) return;
    if (Sprite& badge = *items.badges[*item]; badge.isVisible()) {
        if (items.thumbs[*item]->scale() == 1) buy(badge);
    } else if (tattoos_.take(format("Tattoo_Use%d.png", *item + 1), point)) {
        playTouchSound();
        hideHint();
    }
}

// `wantedBadge` has to be set before `buyItem` is called, because the popup's `onWatch` handler
// hides whichever badge it points to.
void NailArt::buy(Sprite& badge) {
    audio::play("button_touch.mp3");
    wantedBadge = &badge;
    buyItem(badge, *Coin_Drovanel, *rewardPopup);
}

// Changing the mode turns the next touches from picking into painting. The probe shrinks from the
// scale of 2 that `buildTools` gave it, so it reaches fewer checkpoints at once.
void NailArt::pickPolish(int item) {
    touchMode = Mode::PolishBrush;
    takeBrush(Category::Polish, item);
    probe->setScale(1.2f);
    artwork_.startPolish(polishColour(item));
}

void NailArt::pickGlitter(int item) {
    touchMode = Mode::GlitterBrush;
    takeBrush(Category::Glitter, item);
    artwork_.startGlitter();
}

void NailArt::pickDesign(int item) {
    artwork_.setDesign(item);
    GenralParticleLarge(kBurstOverNail, 0.3f);
}

void NailArt::pickDiamond(int item) {
    playTouchSound();
    artwork_.setDiamond(item);
    GenralParticleLarge(kBurstOverNail, 0.3f);
}

void NailArt::pickRing(int item) {
    playTouchSound();
    artwork_.setRing(item);
    GenralParticleLarge(kBurstOverNail, 0.3f);
}

// The thumbnail's position is kept as the place to which `putBackBrush` flies the brush. The tip
// is coloured from the polish table for glitter too.
void NailArt::takeBrush(Category category, int item) {
    returnPoint = shelf(category).thumbs[item]->position();
    brush->stopActions();  // a flight home would hide it in the hand
    brush->setPosition({590, 444});
    brush->setVisible(true);
    brushTip->setColor(polishColour(item));
}

// The probe and the stroke follow the bristles, not the finger: a touch at (500, 400) moves the
// probe to (500, 300).
void NailArt::paintNail(Vec2 point, const Touch& touch) {
    const bool isPolish = touchMode == Mode::PolishBrush;
    brush->setPosition(point);
    probe->setPosition(point + kBristles);
    DrawNode& stencil = isPolish ? *artwork_.polishStencil : *artwork_.glitterStencil;
    paintStroke(stencil, *this, touch, kBristles, isPolish ? kPolishDot : kGlitterDot);

    // The opacity of a checkpoint serves as its state. Leaving `kReady` makes it count once,
    // however often the brush passes, and the first one reached is enough to mark the nail as
    // painted.
    for (Sprite* checkpoint : paintCheckpoints) {
        if (!probe->overlaps(*checkpoint) || checkpoint->opacity() != kReady) continue;
        checkpoint->setOpacity(kInUse);
        (isPolish ? artwork_.polishPainted : artwork_.glitterPainted) = true;
        rasp(*probe);
    }
}

// Call this only with a brush in hand, since a mode other than `PolishBrush` is taken for glitter.
// The mode changes before the flight ends, so a new bottle can be picked meanwhile.
void NailArt::putBackBrush() {
    touchMode = touchMode == Mode::PolishBrush ? Mode::Polish : Mode::Glitter;
    audio::play("tool_back.mp3");
    brush->run(sequence(moveTo(DraggedTool::kFlightSeconds, returnPoint), hide()));
}

}  // namespace game
