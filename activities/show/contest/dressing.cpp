#include "activities/common/slots.hpp"
#include "activities/show/contest/contest.hpp"

namespace game {
namespace {

void undress(Skeleton& model) {
    for (const char* family : {"Top_%d", "L_pent_%d", "l_Black_pent_%d", "l_plazo_%d", "r_plazo_%d", "s_stiker_%d"})
        hideSlots(model, numbered(family, 1, 10));
    hideSlots(model, numbered("r_pent_%d", 2, 10));
    hideSlots(model, numbered("R_Black_pent_%d", 2, 10));
    hideSlots(model, numbered("p_stiker_%d", 3, 10));
    hideSlots(model, numbered("scratch_%d", 1, 5));
    hideSlots(model, {"R_pent_1", "r_Black_pent_1", "p_stiker_1", "P_stiker_2"});
}

/// The second contestant is drawn over the first, in slots that only she shows.
void castFor(Skeleton& model, int photo) {
    const bool isRival = stage::sideOf(photo) == 1;
    for (const Skeleton::Slot& slot : model.slots()) {
        if (slot.name.starts_with("rival_")) model.setSlotAlpha(slot.name, isRival ? 1 : 0);
    }
    for (const char* slot : {"puffs", "bows_and_hoops"}) model.setSlotAlpha(slot, isRival ? 0 : 1);
}

void dress(Skeleton& model, int photo) {
    showSlots(model, {"hair_back", "right_leg", "right_leg copy", "laft_hand", "body", "right_hand", "face", "nose",
                      "eye_white", "eye_ball", "eye_lash", "eye_brow", "lip", "eye_blink", "l_Shoes_2", "r_Shoes_2",
                      "hair", "laft_hand_3", "right_hand_3"});
    castFor(model, photo);
    const auto [top, trousers] = stage::kOutfits.at(photo - 1);
    showSlots(model, {format("Top_%d", top), trousers == 1 ? "R_pent_1" : format("r_pent_%d", trousers),
                      format("L_pent_%d", trousers)});
}

}  // namespace

void contest::hideSlot(int contestant) { undress(*Contestants.at(contestant - 1).model); }

void contest::Show_Character_Body_Slot(int contestant) { dress(*Contestants.at(contestant - 1).model, contestant); }

void contest::hideSlotModelPhoto() { undress(*Photo_Model); }

void contest::Show_Character_Body_SlotModelPhoto(int photo) {
    dress(*Photo_Model, photo);
    dress(*Contestants.at(stage::sideOf(photo)).model, photo);
}

}  // namespace game
