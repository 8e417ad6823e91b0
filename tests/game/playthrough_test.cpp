#include <cstdlib>
#include <ranges>

#include "engine/core/log.hpp"
#include "tests/support/game_test.hpp"

namespace game {
namespace {

class Playthrough : public GameTest, public testing::WithParamInterface<int> {};

/// With QUINTAVELL_SHOTS set to a folder, saves the screen there every two seconds of play.
std::function<void()> photographer(HeadlessGame& game, int activity) {
    const char* folder = std::getenv("QUINTAVELL_SHOTS");
    if (!folder) return {};
    return [&game, activity, folder, start = game.time(), count = 0]() mutable {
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

    EXPECT_GE(Total_Coin, 600);
    EXPECT_EQ(HeadlessGame::storedCoins(), Total_Coin);
    EXPECT_EQ(LEVELNO, GetParam() % 13 + 1);
    EXPECT_THAT(soundBoard().soundingLoops(), IsEmpty());
}

std::vector<int> activities() {
    const auto numbers = std::views::keys(players::playersByActivity());
    return {numbers.begin(), numbers.end()};
}

INSTANTIATE_TEST_SUITE_P(Activity, Playthrough, testing::ValuesIn(activities()), testing::PrintToStringParamName());

}  // namespace
}  // namespace game
