/*
 * Keeps one ring of the necklace: where it lies, what picture it shows and how far that may be
 * scaled. layOut() stores the slot before clear() reads its scale. Putting in a gem closes the
 * ring until clear(), whereas a pearl leaves it open to be replaced.
 */
#include "activities/jewellery/necklace/ring_slot.hpp"

namespace game::necklace {
namespace {

constexpr Vec2 kDropBox{50, 50};
constexpr double kZoomStep = 0.01;
constexpr double kLastStepBelow = 0.1;
constexpr double kSmallestScale = 0.05;

}  // namespace

void RingSlot::layOut(const Slot& slot, Vec2 offset) {
    slot_ = slot;
    setPosition(slotPos() + offset);
    clear();
}

void RingSlot::park() { layOut({kFarAway.x, kFarAway.y, 0}, {0, 0}); }

bool RingSlot::takesItemAt(Vec2 point) const {
    // Two boxes of 50 by 50 meet when their centres are less than 50 apart both ways: 40 across
    // and 40 up is a hit, 60 across is not.
    return !holdsGem_ && Rect::around(position(), kDropBox).intersects(Rect::around(point, kDropBox));
}

void RingSlot::put(const Item& item) {
    holdsGem_ = item.category == Category::Gems;
    setPicture(item.useImage());
}

void RingSlot::clear() {
    holdsGem_ = false;
    setPicture(kEmptyPicture);
    setScale(slot_.scale);
    setRotation(0);
}

void RingSlot::zoomIn() {
    log::debug(format("Scale_Diamod_Pearl[%.2f]", slot_.scale));
    // The slot's own scale is the ceiling. A last step may pass it by less than 0.01, and the next
    // press sets it right.
    setScale(scale() >= slot_.scale ? slot_.scale : static_cast<float>(scale() + kZoomStep));
    log::debug(format("%.2f", scale()));
}

void RingSlot::zoomOut() {
    // From 0.095 the gem drops straight to 0.05 and stays there, so it never vanishes.
    setScale(static_cast<float>(scale() < kLastStepBelow ? kSmallestScale : scale() - kZoomStep));
    log::debug(format("%.2f", scale()));
}

}  // namespace game::necklace
