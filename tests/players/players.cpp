/*
 * Drives whole activities by taking turns until the scene changes. Each turn handles the pause
 * dialog or a popup first, and otherwise goes to the player at the running activity's place in the
 * table. Players see only the scene, so the loop needs no knowledge of their progress.
 */
#include "tests/players/players.hpp"

#include "shell/chooser_scene.hpp"

namespace game::players {
namespace {

constexpr double kPatienceSeconds = 600;

// Activity numbers start at 1 and the table at 0, so activity 6 is entry 5. The assertion below
// catches a missing entry, but not a wrong order.
constexpr std::array kPlayers{
    playBarber,       // 1
    playGarment,      // 2
    playPhoto,        // 3
    playPicker,       // 4, make-up
    playPicker,       // 5, shoe design
    playHairSalon,    // 6
    playPicker,       // 7, dress-up
    playTattoo,       // 8
    playNecklace,     // 9
    playContest,      // 10
    playNailArt,      // 11
    playShop,         // 12
    playCashMachine,  // 13
};
static_assert(kPlayers.size() == kActivityCount);

bool closePopup(HeadlessGame& game) {
    if (!tapFirstOf(game, {kCloseButton, "Close.png", "S_Close.png"})) return false;
    idle(game);
    return true;
}

}  // namespace

void choose(HeadlessGame& game, int activity) {
    const Node& button = HeadlessGame::layer<level_screen>().buttonOf(activity);
    game.wait(7.5);  // until it has stopped panning by itself
    const float offCenter = centerOf(button).x - kScreenCenter.x;
    // A button 500 right of the centre is fetched by a drag from x = 900 to 300; one within 400 is
    // tapped where it is.
    if (std::abs(offCenter) > 400) {
        pressAt(game, {offCenter > 0 ? 900 : 100, 30});
        slideTo(game, {offCenter > 0 ? 300 : 700, 30});
        game.wait(0.5);  // a finger at rest leaves no swing
    }
    tapOn(game, button);
    game.wait(0.8);
}

void takeTurn(HeadlessGame& game) {
    const double start = game.time();
    if (open_check != 0) {
        tapPicture(game, "No_button.png");
    } else if (!closePopup(game)) {
        kPlayers.at(LEVELNO - 1)(game);
    }
    // A turn that took no game time still has to move the clock, or finishActivity could loop for
    // ever without its patience running out.
    if (game.time() == start) idle(game);
}

void finishActivity(HeadlessGame& game, const std::function<void()>& afterTurn) {
    const std::string activity = HeadlessGame::sceneName();
    const double start = game.time();
    while (HeadlessGame::sceneName() == activity) {
        if (game.time() - start > kPatienceSeconds) throw std::runtime_error(activity + " cannot be finished");
        takeTurn(game);
        if (afterTurn) afterTurn();
    }
    lift(game);
    // Leaving for another scene than the loading screen counts as a failure too.
    if (HeadlessGame::sceneName() != "LoadingScreen") throw std::runtime_error(activity + " was not left by Next");
}

}  // namespace game::players
