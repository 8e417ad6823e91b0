/*
 * Lets a tattoo be dragged onto one of two spots and then resized, turned or deleted there. A
 * taken tattoo is a fresh sprite that follows the finger until it overlaps a ready spot; the
 * spot's own piece then takes over its picture and the dragged sprite is hidden. The opacity of a
 * spot's target doubles as its state: kReady accepts a tattoo, kInUse does not. editPiece carries
 * the last snapped or selected spot over to the edit buttons. build() has to come first, as it
 * makes the frame and the sprites that the rest use.
 */
#include "activities/jewellery/nails/tattoo_editor.hpp"

#include <algorithm>

#include "activities/common/dragged_tool.hpp"
#include "activities/common/nodes.hpp"
#include "activities/jewellery/nails/nail_tables.hpp"
#include "engine/core/log.hpp"

namespace game::nails {

namespace {

// Limits the tattoos taken in total, not those on the hands: placedStickers never shrinks, even
// when a tattoo is put back or deleted.
constexpr std::size_t kMostStickers = 1099;
constexpr std::array<Vec2, 2> kTargetPoints{{{328, 261}, {686, 258}}};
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

void TattooEditor::build() {
    editFrame = EditFrame::addTo(activity_, "item_rec_Tatoo.png", kEditButtons, 10);
    for (std::size_t index = 0; index < spots_.size(); ++index) {
        spots_.at(index) = {addProbe(activity_, kTargetPoints.at(index)),
                            addSprite(activity_, "Tattoo_Use1.png", kPiecePoints.at(index), kHidden)};
    }
}

bool TattooEditor::take(const std::string& picture, Vec2 point) {
    // Checked before closeFrame(), so a refused take leaves an open frame as it was.
    if (placedStickers.size() >= kMostStickers) return false;
    closeFrame();
    dragged_ = addSprite(activity_, picture, point);
    placedStickers.push_back(dragged_);
    returnPoint = point;
    return true;
}

void TattooEditor::drag(Vec2 point) {
    if (!dragged_) return;
    dragged_->setPosition(point);
    for (int number = 1; number <= std::ssize(spots_); ++number) {
        Spot& spot = spots_.at(number - 1);
        // A spot in use is passed over, so a tattoo can cross it and still snap to the other one.
        if (!dragged_->overlaps(*spot.target) || spot.target->opacity() != kReady) continue;
        editPiece = number;
        spot.isFilled = true;
        spot.target->setOpacity(kInUse);
        spot.target->setScale(kFilledTargetScale);
        spot.target->setPosition(spot.piece->position());
        spot.piece->setPicture(dragged_->picture());
        spot.piece->setVisible(true);
        dragged_->setVisible(false);
        // Ends the drag: later calls of drag() and putBack() return at once until the next take().
        dragged_ = nullptr;
        return;
    }
}

void TattooEditor::putBack() {
    if (!dragged_) return;
    dragged_->run(sequence(moveTo(DraggedTool::kFlightSeconds, returnPoint), hide()));
    // Let go of before the flight ends, so another tattoo can be taken meanwhile.
    dragged_ = nullptr;
}

void TattooEditor::touchPieces(Vec2 point) {
    // Nothing has snapped yet, and 0 - 1 would be out of range for the lookups below.
    if (editPiece == 0) return;
    log::debug(format("hiddenForTattoo[%d] =%d", editPiece, spots_.at(editPiece - 1).target->opacity()));

    // Asked first, so that the tap which opens the frame presses none of its buttons.
    if (const std::optional<Edit> edit = editFrame->editAt(point)) {
        applyEdit(*edit);
        return;
    }
    for (int number = 1; number <= std::ssize(spots_); ++number) {
        const Spot& spot = spots_.at(number - 1);
        // The enlarged target decides the hit, while the piece's visibility tells whether there is
        // anything to edit, so a deleted or hidden piece never opens the frame.
        if (!spot.target->contains(point) || !spot.piece->isVisible()) continue;
        editPiece = number;
        editFrame->openAt(spot.target->position());
        return;
    }
}

void TattooEditor::applyEdit(Edit edit) {
    Spot& spot = spots_.at(editPiece - 1);
    Sprite& piece = *spot.piece;
    switch (edit) {
        case Edit::Cancel: editFrame->close(); break;
        // A piece at 1.0 grows to 1.1 and stays there however often the button is pressed.
        case Edit::Enlarge: piece.setScale(std::min(piece.scale() + kScaleStep, kMostScale)); break;
        case Edit::Shrink: piece.setScale(std::max(piece.scale() - kScaleStep, kLeastScale)); break;
        case Edit::Rotate: piece.setRotation(piece.rotation() + EditFrame::kDegreesPerTurn); break;
        case Edit::Delete:
            editFrame->close();
            piece.setVisible(false);
            spot.isFilled = false;
            spot.target->setOpacity(kReady);
            spot.target->setScale(1);
            break;
    }
}

void TattooEditor::reopenSpots() const {
    // The old piece stays visible and isFilled stays set until a new tattoo replaces the picture.
    for (const Spot& spot : spots_) spot.target->setOpacity(kReady);
}

void TattooEditor::showPieces(bool areShown) const {
    // isFilled outlives the hiding, so showing the pieces again brings back just the spots that
    // have a tattoo.
    for (const Spot& spot : spots_) spot.piece->setVisible(areShown && spot.isFilled);
}

void TattooEditor::hideAll() const {
    showPieces(false);
    for (Sprite* sticker : placedStickers) sticker->setVisible(false);
}

}  // namespace game::nails
