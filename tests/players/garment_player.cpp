/*
 * Plays one turn in the garment studio, chosen by its current mode. Modes with a tool in hand are
 * served before the finger is lifted, because tracing and rubbing go on over several turns with
 * the finger down. The other modes wait for the studio to unlock, and then tap or press one thing
 * that has come to rest.
 */
#include "activities/fashion/garment/fashion_design.hpp"
#include "tests/players/players.hpp"

namespace game::players {
namespace {

using Mode = FashionDesign::Mode;

constexpr Vec2 kFingerFromPencilTip{30, 50};
constexpr Vec2 kPage{393, 346};

void tapOnceArrived(HeadlessGame& game, const std::string& picture) {
    const Sprite* card = HeadlessGame::onScreen(picture);
    // The parent carries the card as it moves, so its actions, not the card's own, tell whether
    // the card has arrived.
    if (card && !card->parent()->isRunningActions()) return tapOn(game, *card);
    idle(game);
}

void useTool(HeadlessGame& game, const FashionDesign& studio) {
    if (!game.finger()) pressAt(game, {800, 400});
    const Mode mode = studio.currentMode();
    if (mode == Mode::Tracing) {
        // The finger stays up and to the right of the pencil's tip: for a dot at (200, 300) it
        // goes to (230, 350).
        reachFor(game, studio.dotTracer().nextDot().position() + kFingerFromPencilTip);
    } else {
        rubAround(game, kPage, 60, [&] { return studio.currentMode() == mode; });
    }
}

void finish(HeadlessGame& game) {
    if (tapFirstOf(game, {kNextButton, kDoneButton})) return;
    for (const Sprite* tab : HeadlessGame::spritesOnScreen()) {
        if (tab->picture() != "p_button.png" || tab->isRunningActions()) continue;
        // The tag marks a tab that is already opened. The first unopened tab at rest is tapped,
        // and with none left the turn idles.
        if (tab->tag() != FashionDesign::kOpened) return tapOn(game, *tab);
    }
    idle(game);
}

}  // namespace

void playGarment(HeadlessGame& game) {
    const auto& studio = HeadlessGame::layer<FashionDesign>();
    const Mode mode = studio.currentMode();
    if (mode == Mode::Tracing || mode == Mode::Rubbing || mode == Mode::ScissorsInHand) return useTool(game, studio);
    lift(game);
    if (studio.isLocked()) return idle(game);
    switch (mode) {
        case Mode::ChooseCategory: return tapOnceArrived(game, "FD_SelectionS_1.png");
        case Mode::ChooseDesign:
            // The loop need not know the chosen category: a design that is not on screen only
            // costs a moment of idling.
            for (const char* first : {"FDs_pent_1.png", "FDs_plazo_1.png", "FDs_t_shirt_1.png"})
                tapOnceArrived(game, first);
            return;
        case Mode::PencilReady: return pressOnceArrived(game, "FDpencil_g_thume.png");
        case Mode::RedPencilReady: return pressOnceArrived(game, "FDr_pencil_thume.png");
        case Mode::ScissorsReady: return pressOnceArrived(game, "FDscissors_thume.png");
        default: return finish(game);
    }
}

}  // namespace game::players
