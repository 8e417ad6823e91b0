/*
 * Flies a released thing home. The timed move and an early call both end in finish(), which does
 * nothing for a thing without a flight.
 */
#include "activities/shop/ice_cream/return_flights.hpp"

#include "engine/audio/audio.hpp"

namespace game::shop {

void ReturnFlights::start(Node& thing, Vec2 home, std::function<void()> arrived, Ease ease) {
    audio::play("general_tools_back_to_place.mp3");
    flights_[&thing] = {home, std::move(arrived)};
    thing.run(sequence(ease(moveTo(DraggedTool::kFlightSeconds, home)), call([this, &thing] { finish(thing); })));
}

void ReturnFlights::finish(Node& thing) {
    // Out of the map before the callback runs, so the callback may start a new flight for it.
    const auto entry = flights_.extract(&thing);
    if (!entry) return;
    const auto& [home, arrived] = entry.mapped();
    thing.stopActions();
    thing.setPosition(home);
    if (arrived) arrived();
}

}  // namespace game::shop
