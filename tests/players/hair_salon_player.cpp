/*
 * Plays one turn in the hair salon. A tool in hand, or the painting stage, keeps the finger down
 * and circling over the hair until the stage changes. Otherwise the finger is lifted and the turn
 * goes to Next, Done, a style, a colour or the current tool.
 */
#include "activities/salon/hair_salon/hair_salon.hpp"
#include "tests/players/players.hpp"

namespace game::players {
namespace {

using Stage = HairSalon::Stage;

constexpr Vec2 kHair{590, 470};

}  // namespace

void playHairSalon(HeadlessGame& game) {
    const auto& salon = HeadlessGame::layer<HairSalon>();
    const Stage step = salon.currentStep();
    // The comparison relies on the order of the stages: those before PickStyle are the ones worked
    // with tools.
    if (step == Stage::Painting || (step < Stage::PickStyle && salon.isToolInHand())) {
        if (!game.finger()) pressAt(game, kHair);
        const auto isAtWork = [&] { return salon.currentStep() == step; };
        return rubAround(game, kHair, 70, isAtWork);
    }
    lift(game);
    if (tapPicture(game, kNextButton)) return;
    if (salon.isLocked()) return idle(game);
    if (tapPicture(game, kDoneButton)) return;
    switch (step) {
        case Stage::PickStyle: return pressOnceArrived(game, "HairSalonStyle2_icon.png");
        case Stage::PickColour: return pressOnceArrived(game, "HairSalonColor_icon2.png");
        default: return pressOnceArrived(game, hair_salon::kTools.at(salon.currentTool()).thumbnail);
    }
}

}  // namespace game::players
