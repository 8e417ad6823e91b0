#include "tests/support/game_test.hpp"

namespace game {

void GameTest::playUntil(const std::function<bool()>& goal) {
    const std::string activity = HeadlessGame::sceneName();
    for (int turn = 0; !goal(); ++turn) {
        if (turn == 5000) throw std::runtime_error("the goal was never reached");
        players::takeTurn(game);
        if (HeadlessGame::sceneName() != activity) throw std::runtime_error("the activity ended before the goal");
    }
}

}  // namespace game
