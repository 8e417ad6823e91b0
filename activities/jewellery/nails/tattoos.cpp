// Tattoos are dragged from their thumbnails, snap to the back of a hand, and can be edited there.

#include <algorithm>

#include "activities/common/dragged_tool.hpp"
#include "activities/common/nodes.hpp"
#include "activities/jewellery/nails/nail_art.hpp"

namespace game {

using namespace nails;

namespace {

// Compared with the size of placedStickers, which gains an entry with each tattoo picked up. The
// 1099th is still given out; after that, a tap on an owned thumb does nothing.
constexpr std::size_t kMostStickers = 1099;
constexpr std::array<Vec2, 2> kTargetPoints{{{328, 261}, {686, 258}}};
// Goes index by index with kTargetPoints: the first target waits at (328, 261) and moves to its
// piece at (320, 265) once a tattoo snaps.
constexpr std::array<Vec2, 2> kPiecePoints{{{320, 265}, {672, 255}}};
constexpr float kFilledTargetScale = 5;  // generous, since a tap on it selects the piece

constexpr float kScaleStep = 0.1f;
constexpr float kLeastScale = 0.2f;
constexpr float kMostScale = 1.1f;

constexpr std::array<EditFrame::ButtonLayout, 5> kEditButtons{{
    {Edit::Cancel, "Cancel_button_Tatoo.png", {11.793f, 159.804f}},
    {Edit::Enlarge, "plus_Tatoo.png", {150.732f, 159.804f}},
    {Edit::Shrink, "minus_Tatoo.png", {156.105f, 88.124f}},
    {Edit::Rotate, "rotate_button_Tatoo.png", {156.105f, 15.42f}},
    {Edit::Delete, "det_button_Tatoo.png", {16.399f, 16.444f}},
}};

}  // namespace

void NailArt::buildTattooEditor() {
    editFrame = EditFrame::addTo(*this, "item_rec_Tatoo.png", kEditButtons, 10);
    for (std::size_t index = 0; index < tattooSpots.size(); ++index) {
        // Filled in as a whole, which also leaves isFilled at its default.
        tattooSpots.at(index) = {addProbe(*this, kTargetPoints.at(index)),
                                 addSprite(*this, "Tattoo_Use1.png", kPiecePoints.at(index), kHidden)};
    }
}

// The first thumb under the finger settles the touch, whatever comes of it. A visible badge means
// the item is still to be bought; otherwise a new tattoo is created at the finger and dragTattoo()
// takes over from there.
void NailArt::touchTattooThumbs(Vec2 point) {
    const Shelf& items = shelf(Category::Tattoo);
    for (int item = 0; item < kItemCount; ++item) {
        if (!items.thumbs[item]->contains(point)) continue;
        if (items.badges[item]->isVisible()) {
            // A thumb at any other scale ignores the tap instead of starting a purchase.
            if (items.thumbs[item]->scale() == 1) buy(*items.badges[item]);
        } else if (placedStickers.size() < kMostStickers) {
            audio::play("touch_.mp3");
            editFrame->close();
            hideHint();
            // Items count from 0 but pictures from 1, so item 0 loads Tattoo_Use1.png.
            draggedTattoo = addSprite(*this, format("Tattoo_Use%d.png", item + 1), point);
            placedStickers.push_back(draggedTattoo);
            // Remembered for releaseTattoo(), which sends an unplaced tattoo back here.
            returnPoint = point;
        }
        return;
    }
}

// Requires a tattoo in draggedTattoo. A snap clears that pointer in the middle of a drag, so the
// caller has to test it before each call.
void NailArt::dragTattoo(Vec2 point) {
    draggedTattoo->setPosition(point);
    for (int number = 1; number <= std::ssize(tattooSpots); ++number) {
        TattooSpot& spot = tattooSpots.at(number - 1);
        // Overlap alone is not enough: a target that is kInUse keeps its tattoo until its opacity
        // is kReady again.
        if (!draggedTattoo->overlaps(*spot.target) || spot.target->opacity() != kReady) continue;
        editPiece = number;
        spot.isFilled = true;
        spot.target->setOpacity(kInUse);
        spot.target->setScale(kFilledTargetScale);
        // Centres the enlarged tap area on the piece, because the target starts a few units away
        // from it.
        spot.target->setPosition(spot.piece->position());
        spot.piece->setPicture(draggedTattoo->picture());
        spot.piece->setVisible(true);
        // The spot's piece now shows the picture, so the dragged sprite would be a second copy on
        // top.
        draggedTattoo->setVisible(false);
        draggedTattoo = nullptr;
        return;
    }
}

// Like dragTattoo(), needs draggedTattoo to be set. It is for a tattoo that met no free spot,
// since a snapped one has already been let go.
void NailArt::releaseTattoo() {
    draggedTattoo->run(sequence(moveTo(0.5f, returnPoint), hide()));
    draggedTattoo = nullptr;
}

void NailArt::touchPlacedTattoos(Vec2 point) {
    // editPiece stays 0 until the first snap, and from then on it is 1 or 2, a valid place in
    // tattooSpots once 1 is taken off.
    if (editPiece == 0) return;
    log::debug(format("hiddenForTattoo[%d] =%d", editPiece, tattooSpots.at(editPiece - 1).target->opacity()));

    // Asked first, so that the tap which opens the frame presses none of its buttons.
    if (const std::optional<Edit> edit = editFrame->editAt(point)) {
        editTattoo(*edit);
        return;
    }
    for (int number = 1; number <= std::ssize(tattooSpots); ++number) {
        const TattooSpot& spot = tattooSpots.at(number - 1);
        // Targets are tried in order, so where two enlarged ones overlap the first spot wins.
        if (!spot.target->contains(point) || !spot.piece->isVisible()) continue;
        editPiece = number;
        editFrame->openAt(spot.target->position());
        return;
    }
}

void NailArt::editTattoo(Edit edit) {
    TattooSpot& spot = tattooSpots.at(editPiece - 1);
    Sprite& piece = *spot.piece;
    switch (edit) {
        case Edit::Cancel: editFrame->close(); break;
        case Edit::Enlarge: piece.setScale(std::min(piece.scale() + kScaleStep, kMostScale)); break;
        // A piece at 0.25 goes to 0.2, not 0.15, so it cannot shrink to nothing or turn over
        // through a negative scale.
        case Edit::Shrink: piece.setScale(std::max(piece.scale() - kScaleStep, kLeastScale)); break;
        case Edit::Rotate: piece.setRotation(piece.rotation() + EditFrame::kDegreesPerTurn); break;
        case Edit::Delete:
            editFrame->close();
            piece.setVisible(false);
            spot.isFilled = false;
            // Makes the spot accept a tattoo again; dragTattoo() looks at this opacity and not at
            // isFilled.
            spot.target->setOpacity(kReady);
            spot.target->setScale(1);
            break;
    }
}

}  // namespace game
