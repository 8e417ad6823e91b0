/*
 * Plays one turn at the cash machine: card, button, notes and then the way out, as the machine's
 * own states open. The card in hand is handled before the finger is lifted, since the drag to the
 * slot needs it down.
 */
#include "activities/shop/cash_machine/atm.hpp"
#include "tests/players/players.hpp"

namespace game::players {
namespace {

constexpr Vec2 kSlot{618, 326};

void catchANote(HeadlessGame& game) {
    for (const Sprite* sprite : HeadlessGame::spritesOnScreen()) {
        const float height = centerOf(*sprite).y;
        // A note at height 300 is tapped and ends the turn, while one at 520 is passed over.
        if (sprite->picture() == "Note_ATM.png" && height > 50 && height < 500) return tapOn(game, *sprite);
    }
    idle(game);
}

}  // namespace

void playCashMachine(HeadlessGame& game) {
    const auto& machine = HeadlessGame::layer<ATM>();
    if (machine.cardStep() == ATM::CardStep::InHand) {
        if (!game.finger()) pressAt(game, {800, 200});
        return slideTo(game, kSlot);
    }
    lift(game);
    if (machine.cardStep() == ATM::CardStep::Ready) {
        pressAt(game, centerOf(*HeadlessGame::onScreen("Card_ATM.png")));
    } else if (machine.buttonStep() == Gate::Open) {
        tapPicture(game, "Button_ATM.png");
    } else if (machine.noteStep() == Gate::Open) {
        catchANote(game);
    } else if (!tapPicture(game, kOwnNextButton)) {
        tapPicture(game, "close_Button_ATM.png");
        idle(game);
    }
}

}  // namespace game::players
