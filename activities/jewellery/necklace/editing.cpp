// The frame around a placed gem, and what its buttons do.

#include "activities/jewellery/necklace/necklace_decorate.hpp"

namespace game {
namespace {

constexpr std::array<EditFrame::ButtonLayout, 5> kEditButtons{{
    {Edit::Cancel, "WQ_Cancel_Button.png", {5, 140}},
    {Edit::Rotate, "WQ_Rotate_Button.png", {130, 140}},
    {Edit::Delete, "WQ_Delete.png", {130, 75}},
    {Edit::Enlarge, "WQ_Zoom_In.png", {5, 10}},
    {Edit::Shrink, "WQ_Zoom_Out.png", {130, 10}},
}};

}  // namespace

void Necklace_Decorate::buildEditFrame() {
    editFrame = EditFrame::addTo(*this, "WQ_Resize_Item.png", kEditButtons, 1000);
}

// Finds the first ring under the finger that holds a gem. Pearls do not count, since
// RingSlot::put() sets holdsGem() for gems alone.
void Necklace_Decorate::selectGemAt(Vec2 point) {
    for (necklace::RingSlot* slot : ringSlots()) {
        if (!slot->holdsGem() || !slot->contains(point)) continue;
        Tap_Sound();
        // Set before the frame opens, because Resize_Panal_Set_In() places the frame by it.
        selectedSlot = slot;
        Resize_Panal_Set_In();
        return;
    }
}

void Necklace_Decorate::applyEdit(Edit edit) {
    if (edit == Edit::Delete) {
        audio::play("ZK_Crack.mp3");
    } else {
        Tap_Sound();
    }
    // touchBegan() ignores edits and new selections while this lasts, which covers the button's
    // pulse.
    lockFor(0.2f);
    // Zooming takes effect at once, while the other edits wait in afterPulse until the button has
    // finished its pulse.
    if (edit == Edit::Enlarge) selectedSlot->zoomIn();
    if (edit == Edit::Shrink) selectedSlot->zoomOut();
    const auto afterPulse = [this, edit] {
        if (edit == Edit::Cancel) Resize_Panal_Set_Out();
        if (edit == Edit::Rotate) selectedSlot->setRotation(selectedSlot->rotation() + EditFrame::kDegreesPerTurn);
        if (edit == Edit::Delete) deleteGem();
    };
    editFrame->button(edit).run(sequence(throb(0.1f, 1.1f, 1), call(afterPulse)));
}

// The burst copies the gem's picture, so clear() has to come last: it swaps that picture for the
// empty one.
void Necklace_Decorate::deleteGem() {
    Resize_Panal_Set_Out();
    breakParticle->setPosition(selectedSlot->slotPos());
    breakParticle->setPicture(selectedSlot->picture());
    breakParticle->restart();
    selectedSlot->clear();
}

}  // namespace game
