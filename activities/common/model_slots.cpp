/*
 * Builds the slot names of the model's body, clothes and decorations from a kind and a number. The
 * functions for single items yield one or two names, and the two outfit functions join them into
 * larger lists that do not overlap.
 */
#include "activities/common/model_slots.hpp"

#include "engine/core/log.hpp"

namespace game::model_slots {
namespace {

// The capital of the right leg differs for number 1 alone: r_Black_pent_1, but R_Black_pent_2. For
// the plain trousers it is the other way round, R_pent_1 and r_pent_2.
Names darkTrousers(int number) {
    return {format(number == 1 ? "r_Black_pent_%d" : "R_Black_pent_%d", number), format("l_Black_pent_%d", number)};
}

// Both ends are included, so 2 to 10 gives nine items; if first is above last, the result is
// empty.
Names series(Names (*slotsOf)(int), int first, int last) {
    Names all;
    for (int number = first; number <= last; ++number) all = joined({all, slotsOf(number)});
    return all;
}

}  // namespace

Names body() {
    return {"hair_back", "right_leg", "right_leg copy", "laft_hand",   "body",        "right_hand",
            "face",      "nose",      "eye_white",      "eye_ball",    "eye_lash",    "eye_brow",
            "lip",       "eye_blink", "hair",           "laft_hand_3", "right_hand_3"};
}

Names shoes(int number) { return {format("l_Shoes_%d", number), format("r_Shoes_%d", number)}; }
Names top(int number) { return {format("Top_%d", number)}; }
Names trousers(int number) {
    return {format(number == 1 ? "R_pent_%d" : "r_pent_%d", number), format("L_pent_%d", number)};
}
Names palazzo(int number) { return {format("l_plazo_%d", number), format("r_plazo_%d", number)}; }
Names pattern(int number) { return {format("scratch_%d", number)}; }
Names legSticker(int number) { return {format(number == 2 ? "P_stiker_%d" : "p_stiker_%d", number)}; }
Names chestSticker(int number) { return {format("s_stiker_%d", number)}; }

Names firstOutfit() { return joined({top(1), trousers(1), palazzo(1), pattern(1), legSticker(1)}); }

Names otherOutfits() {
    // Kinds that firstOutfit contains start at 2 here. Dark trousers and chest stickers are not
    // part of it and start at 1.
    return joined({series(top, 2, kDesignCount), series(trousers, 2, kDesignCount),
                   series(darkTrousers, 1, kDesignCount), series(palazzo, 2, kDesignCount),
                   series(pattern, 2, kPatternCount), series(legSticker, 2, kStickerCount),
                   series(chestSticker, 1, kStickerCount)});
}

}  // namespace game::model_slots
