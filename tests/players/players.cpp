#include "tests/players/players.hpp"

#include "shell/chooser_scene.hpp"

namespace game::players {
namespace {

constexpr double kPatienceSeconds = 600;

bool closePopup(HeadlessGame& game) {
    if (!tapPicture(game, "close-btnvideonew.png") && !tapPicture(game, "Close.png") &&
        !tapPicture(game, "S_Close.png")) {
        return false;
    }
    idle(game);
    return true;
}

}  // namespace

const std::map<int, Player>& playersByActivity() {
    static const std::map<int, Player> kPlayers{
        // In the order of the activities.
        {1, playBarber},    {2, playGarment}, {3, playPhoto},        {4, playPicker},   {5, playPicker},
        {6, playHairSalon}, {7, playPicker},  {8, playTattoo},       {9, playNecklace}, {10, playContest},
        {11, playNailArt},  {12, playShop},   {13, playCashMachine},
    };
    return kPlayers;
}

void choose(HeadlessGame& game, int activity) {
    const Node& button = HeadlessGame::layer<level_screen>().buttonOf(activity);
    game.wait(7.5);  // until it has stopped panning by itself
    const float offCenter = centerOf(button).x - kScreenCenter.x;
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
        playersByActivity().at(LEVELNO)(game);
    }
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
    if (HeadlessGame::sceneName() != "LoadingScreen") throw std::runtime_error(activity + " was not left by Next");
}

}  // namespace game::players
