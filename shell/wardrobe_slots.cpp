/*
 * Sets the alpha of each slot whose name starts with a listed prefix to 0; case matters, so
 * "r_Pent_" and "r_pent_" are both listed.
 */
#include "shell/wardrobe_slots.hpp"

#include <array>

namespace game {

void hideWardrobe(Skeleton& girl) {
    constexpr std::array kFamilies{"DRESS_", "Goggles_",  "r_Pent_",  "r_pent_",  "l_pent_",
                                   "Top_",   "Necklace_", "l_Shoes_", "r_Shoes_", "Earring_"};
    for (const Skeleton::Slot& slot : girl.slots()) {
        for (const char* family : kFamilies) {
            if (slot.name.starts_with(family)) girl.setSlotAlpha(slot.name, 0);
        }
    }
}

}  // namespace game
