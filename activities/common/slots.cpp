/*
 * Builds lists of slot names, and switches those slots of a skeleton on or off by setting their
 * alpha to 1 or 0.
 */
#include "activities/common/slots.hpp"

#include "engine/core/log.hpp"

namespace game {

Names numbered(const char* pattern, int first, int last) {
    Names names;
    // Both ends count: "Top_%d" from 1 to 3 gives Top_1, Top_2 and Top_3. A `last` below `first`
    // gives an empty list.
    for (int number = first; number <= last; ++number) names.push_back(format(pattern, number));
    return names;
}

Names joined(std::initializer_list<Names> groups) {
    Names all;
    for (const Names& group : groups) all.insert(all.end(), group.begin(), group.end());
    return all;
}

void showSlots(Skeleton& skeleton, const Names& slots) {
    for (const std::string& slot : slots) skeleton.setSlotAlpha(slot, 1);
}

void hideSlots(Skeleton& skeleton, const Names& slots) {
    for (const std::string& slot : slots) skeleton.setSlotAlpha(slot, 0);
}

void logSlots(const Skeleton& skeleton) {
    for (const Skeleton::Slot& slot : skeleton.slots()) {
        log::debug(format("Character->findSlot(\"%s\")->color.a=0;", slot.name.c_str()));
    }
}

}  // namespace game
