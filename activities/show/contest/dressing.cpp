/*
 * Dresses the two contestants and the photo model by turning skeleton slots on and off, with the
 * photo number choosing both the body variant and the outfit.
 */
#include "activities/common/model_slots.hpp"
#include "activities/show/contest/contest.hpp"

namespace game {
namespace {

void undress(Skeleton& model) { hideSlots(model, joined({model_slots::firstOutfit(), model_slots::otherOutfits()})); }

/// The second contestant is drawn over the first, in slots that only she shows.
void castFor(Skeleton& model, int photo) {
    const bool isRival = stage::sideOf(photo) == 1;
    for (const Skeleton::Slot& slot : model.slots()) {
        if (slot.name.starts_with("rival_")) model.setSlotAlpha(slot.name, isRival ? 1 : 0);
    }
    for (const char* slot : {"puffs", "bows_and_hoops"}) model.setSlotAlpha(slot, isRival ? 0 : 1);
}

// Takes off no earlier top or trousers, so the model must be undressed first. Photo 4, for
// example, is the second contestant's, in top 7 and trousers 2.
void dress(Skeleton& model, int photo) {
    showSlots(model, joined({model_slots::body(), model_slots::shoes(2)}));
    castFor(model, photo);
    const auto [top, trousers] = stage::kOutfits.at(photo - 1);
    showSlots(model, joined({model_slots::top(top), model_slots::trousers(trousers)}));
}

}  // namespace

void contest::hideSlot(int contestant) { undress(*Contestants.at(contestant - 1).model); }

// The contestant's number doubles as the photo number, since photos 1 and 2 are of contestants 1
// and 2.
void contest::Show_Character_Body_Slot(int contestant) { dress(*Contestants.at(contestant - 1).model, contestant); }

void contest::hideSlotModelPhoto() { undress(*Photo_Model); }

void contest::Show_Character_Body_SlotModelPhoto(int photo) {
    dress(*Photo_Model, photo);
    dress(*Contestants.at(stage::sideOf(photo)).model, photo);
}

}  // namespace game
