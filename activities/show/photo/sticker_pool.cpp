/*
 * Creates a fixed set of hidden stickers, shows them one at a time, and turns touches into
 * selecting, dragging and editing. A touch first picks the selection and works the buttons of the
 * frames, then drags the selected sticker, and on ending opens frames if it hardly moved. Stickers
 * and frames have to be added before the first one is placed, since the touch handlers expect both
 * pointers to be set. A slot is used once: the count only grows, so a deleted sticker stays in the
 * loops over the placed ones.
 */
#include "activities/show/photo/sticker_pool.hpp"

#include "activities/common/nodes.hpp"
#include "activities/common/sounds.hpp"

namespace game::photo {
namespace {

constexpr std::array<EditFrame::ButtonLayout, 5> kFrameButtons{{
    {Edit::Cancel, "Cancel_button.png", {140, 140}},
    {Edit::Delete, "det_button.png", {0, 70}},
    {Edit::Rotate, "rotate_button.png", {0, 140}},
    {Edit::Enlarge, "plus.png", {140, 0}},
    {Edit::Shrink, "minus.png", {0, 0}},
}};

// Doubles on purpose: with their rounding, a sticker grows four times and shrinks five times.
constexpr double kScaleStep = 0.1;
// Tested before the step: starting at 1, a sticker passes up to 1.3, and the fourth step lands as
// a float just above 1.4, where the test fails.
constexpr double kLargestToEnlarge = 1.4;
// Also tested first: 1, 0.9, 0.8, 0.7 and 0.6 pass, and the fifth step lands just under 0.5.
constexpr double kSmallestToShrink = 0.5;

constexpr int kMovesOfATap = 2;
constexpr float kPageLeft = 484;
// Hiding is not enough for a deleted sticker: it is still among the placed ones, so it is also
// moved away from where touches are tested.
constexpr Vec2 kWasteBin{-600, 100};

void resize(Sprite& sticker, double step) { sticker.setScale(static_cast<float>(sticker.scale() + step)); }

}  // namespace

void StickerPool::addStickers(Node& activity, const std::string& picture) {
    for (Sticker& sticker : stickers_) sticker.sprite = addSprite(activity, picture, kPageCenter, kHidden);
}

void StickerPool::addFrames(Node& activity) {
    for (Sticker& sticker : stickers_) sticker.frame = EditFrame::addTo(activity, "item_rec.png", kFrameButtons, 0);
}

bool StickerPool::place(const std::string& picture) {
    if (count_ == stickers_.size()) return false;
    Sprite& sprite = *stickers_.at(count_++).sprite;
    sprite.setPicture(picture);
    sprite.setVisible(true);
    return true;
}

void StickerPool::touchBegan(Vec2 point, StickerPool& otherKind) {
    // There is no break at a hit, so of several overlapping stickers the one placed last is
    // selected. Without a hit the old selection stays, and its frame's buttons can still be used.
    for (Sticker& sticker : placed()) {
        if (!sticker.sprite->contains(point)) continue;
        selected_ = &sticker;
        otherKind.selected_ = nullptr;
        touchState_ = TouchState::OnSticker;
    }
    closeFramesAt(point);  // also with nothing selected: deleting one of a pile leaves the others' frames open
    if (selected_) editSelected(point);
}

void StickerPool::closeFramesAt(Vec2 point) {
    for (Sticker& sticker : placed()) {
        if (sticker.frame->editAt(point) != Edit::Cancel) continue;
        playButtonSound();
        touchState_ = TouchState::Resting;
        sticker.wasJustClosed = true;
        sticker.frame->close();
    }
}

void StickerPool::editSelected(Vec2 point) {
    Sprite& sprite = *selected_->sprite;
    const std::optional<Edit> edit = selected_->frame->editAt(point);
    if (edit == Edit::Rotate) {
        touchState_ = TouchState::Turning;
        sprite.setRotation(sprite.rotation() + EditFrame::kDegreesPerTurn);
    } else if (edit == Edit::Delete) {
        sprite.setVisible(false);
        sprite.setPosition(kWasteBin);
        selected_->frame->close();
        selected_ = nullptr;  // or the next drag would fetch it back, unseen
    } else if (edit == Edit::Enlarge && sprite.scale() <= kLargestToEnlarge) {
        resize(sprite, kScaleStep);
    } else if (edit == Edit::Shrink && sprite.scale() >= kSmallestToShrink) {
        resize(sprite, -kScaleStep);
    } else {
        // Reached when no edit was hit, on Cancel, and when a size limit is met; none of these
        // plays the sound here.
        return;
    }
    playButtonSound();
}

void StickerPool::touchMoved(Vec2 point) {
    // A resized sticker stays put, and moves refused here are not counted, so such a touch can
    // still end as a tap.
    if (!selected_ || selected_->sprite->scale() != 1 || selected_->frame->isOpen()) return;
    // The count goes up even left of the page. The third counted move is the first that can shift
    // the sticker; at x = 483 it stays where it was.
    if (++moves_ > kMovesOfATap && point.x >= kPageLeft) selected_->sprite->setPosition(point);
}

void StickerPool::touchEnded(Vec2 point) {
    // Has to come before the flags are cleared below, because it skips the stickers that are still
    // marked as just closed.
    if (moves_ <= kMovesOfATap) openFramesAt(point);
    if (touchState_ != TouchState::OnSticker) return;
    touchState_ = TouchState::Resting;
    moves_ = 0;
    for (Sticker& sticker : placed()) sticker.wasJustClosed = false;
}

void StickerPool::openFramesAt(Vec2 point) {
    // From the top down, so that the lowest ends up selected.
    for (std::size_t index = count_; index-- > 0;) {
        Sticker& sticker = stickers_.at(index);
        if (!sticker.sprite->contains(point) || sticker.wasJustClosed) continue;
        selected_ = &sticker;
        if (!sticker.frame->isOpen()) sticker.frame->openAt(sticker.sprite->position());
    }
}

}  // namespace game::photo
