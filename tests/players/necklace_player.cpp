/*
 * Plays one turn at the necklace: it carries one gem to the first free slot, or taps Done once
 * there are enough. The count is taken from the slots themselves, so a gem that did not land is
 * simply tried again on a later turn.
 */
#include <algorithm>

#include "activities/jewellery/necklace/necklace_decorate.hpp"
#include "tests/players/players.hpp"

namespace game::players {
namespace {

using necklace::RingSlot;

constexpr std::ptrdiff_t kGemsWanted = 5;

}  // namespace

void playNecklace(HeadlessGame& game) {
    const auto& scene = HeadlessGame::layer<Necklace_Decorate>();
    lift(game);
    if (tapPicture(game, kNextButton)) return;
    if (scene.isLocked()) return idle(game);

    const auto slots = scene.ringSlots();
    const auto free = std::ranges::find_if_not(slots, &RingSlot::holdsGem);
    const auto gems = std::ranges::count_if(slots, &RingSlot::holdsGem);
    // Five gems are enough, but a ring with fewer slots is also finished when none is free.
    if (free == slots.end() || gems >= kGemsWanted) {
        tapPicture(game, kDoneButton);
    } else if (const Sprite* thumb = HeadlessGame::onScreen(format("Gems%td_Thumb_necklace.png", gems % 3 + 1))) {
        // The gem hangs above the finger, so the finger stops short by that offset to bring the
        // gem onto the slot.
        carry(game, centerOf(*thumb), scene.toLocal((*free)->position() - Necklace_Decorate::kAboveFinger));
    } else {
        // The way back to the first page of gems leads through another category.
        tapPicture(game, "pearl_icon_necklace.png");
        game.wait(0.6);
        tapPicture(game, "diamond_icon_necklace.png");
    }
    idle(game);
}

}  // namespace game::players
