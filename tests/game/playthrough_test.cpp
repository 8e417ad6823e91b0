/*
 * Plays each activity by itself, from the chooser until the game has moved on to the next one, and
 * checks the pay both in memory and in the store. A hook after each frame can save pictures on the
 * way.
 */
#include <cstdlib>

#include "engine/core/log.hpp"
#include "shell/activity_table.hpp"
#include "tests/support/game_test.hpp"

namespace game {
namespace {

class Playthrough : public GameTest, public testing::WithParamInterface<int> {};

/// With QUINTAVELL_SHOTS set to a folder, saves the screen there every two seconds of play.
std::function<void()> photographer(HeadlessGame& game, int activity) {
    const char* folder = std::getenv("QUINTAVELL_SHOTS");
    if (!folder) return {};
    return [&game, activity, folder, start = game.time(), count = 0]() mutable {
        // The first shot is taken at the first frame, and shot n, counted from 0, once 2n seconds
        // have passed.
        if (game.time() - start >= 2 * count)
            HeadlessGame::saveShot(format("%s/%02d_%03d.png", folder, activity, count++));
    };
}

TEST_P(Playthrough, LeadsFromTheChooserToNextAndStoresThePay) {
    game.open("chooser");
    players::choose(game, GetParam());
    ASSERT_EQ(LEVELNO, GetParam());
    game.afterFrame = photographer(game, GetParam());

    players::finishActivity(game);

    EXPECT_GE(Total_Coin, kStartingCoins + kActivityPay);
    EXPECT_EQ(HeadlessGame::storedCoins(), Total_Coin);
    // The last activity leads back to the first: with 13 of them, 13 % 13 + 1 is 1.
    EXPECT_EQ(LEVELNO, GetParam() % kActivityCount + 1);
    EXPECT_THAT(soundBoard().soundingLoops(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Activity, Playthrough, testing::Range(1, kActivityCount + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game
