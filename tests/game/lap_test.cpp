/*
 * Plays the whole game headless in one go, with and without a banner, and then starts it again on
 * the same data folder. The automatic player finishes each activity, whose end must lead to the
 * next scene on the list. Shopping and a back key answered with No are put in on the way, before
 * the activity's pay is measured.
 */
#include "engine/core/log.hpp"
#include "shell/activity_table.hpp"
#include "tests/support/game_test.hpp"

namespace game {
namespace {

using namespace players;

// Activity n has entry n - 1, and at() throws if the activities outnumber the list.
constexpr std::array kScenes{"BeardView", "FashionDesign",   "photoshoot", "MakeUpView",        "ShoesDressupView",
                             "HairSalon", "GirlDressupView", "tattooView", "Necklace_Decorate", "contest",
                             "NailArt",   "Shop_Setup_View", "ATM"};
constexpr int kMakeUp = 4;
constexpr int kHairSalon = 6;
constexpr int kCashMachine = 13;

void waitAndTap(HeadlessGame& game, double seconds, const std::string& picture) {
    game.wait(seconds);
    // A failed ASSERT leaves only this helper, and the caller goes on.
    ASSERT_TRUE(tapPicture(game, picture)) << picture;
}

/// Buys make-up until the coins run out, watches a video, and buys one item more: 800 + 500 - 900.
void goShopping(HeadlessGame& game) {
    ASSERT_EQ(Total_Coin, 800);
    for (int category = 1; category <= 5; ++category) {
        waitAndTap(game, 3, format("icon_button_%d.png", category));
        waitAndTap(game, 3, "Coin_For_thumb.png");
        // Eight purchases at 100 have used up the 800, so the tap before this one cannot buy. The
        // video brings 500 and the last tap spends 100, which leaves 400.
        if (category == 5) waitAndTap(game, 1, "watch-btnvideonew.png");
        waitAndTap(game, 2, "Coin_For_thumb.png");
    }
    game.wait(2);
    EXPECT_EQ(Total_Coin, 400);
}

void takeABreak(HeadlessGame& game) {
    game.wait(2);
    game.back();
    waitAndTap(game, 10, "No_button.png");
}

/// The parameter is the banner's height.
class Lap : public testing::TestWithParam<int> {};

TEST_P(Lap, LeadsFromTheFirstStartThroughAllActivitiesAndTheBalanceSurvives) {
    const TemporaryFolder folder;
    std::optional<HeadlessGame> game;
    game.emplace(HeadlessGame::Options{.dataFolder = folder.path(), .bannerHeight = GetParam()});
    waitAndTap(*game, 9, "Loading_Screen_play_button.png");
    waitAndTap(*game, 2, "Play_Button.png");
    choose(*game, 1);

    for (int activity = 1; activity <= kActivityCount; ++activity) {
        ASSERT_EQ(HeadlessGame::sceneName(), kScenes.at(activity - 1));
        EXPECT_EQ(HeadlessGame::layer().scaleY() < 1, GetParam() > 0);
        if (activity == kMakeUp) goShopping(*game);
        if (activity == kHairSalon) takeABreak(*game);
        const int before = Total_Coin;
        finishActivity(*game);
        const int pay = Total_Coin - before;
        EXPECT_TRUE(activity == kCashMachine ? pay > 0 && pay % 20 == 0 : pay == 100) << activity << " paid " << pay;
        game->wait(5.6);
    }
    EXPECT_EQ(HeadlessGame::sceneName(), kScenes.front());
    EXPECT_THAT(assets().failures(), IsEmpty());

    const int balance = Total_Coin;
    game.reset();
    // The balance is a global that outlives the game. Clearing it proves that the next value comes
    // from the folder, and clearing it after the reset keeps the 0 from being stored.
    Total_Coin = 0;
    game.emplace(HeadlessGame::Options{.dataFolder = folder.path()});
    EXPECT_EQ(Total_Coin, balance);
}

INSTANTIATE_TEST_SUITE_P(Banner, Lap, testing::Values(0, 90), testing::PrintToStringParamName());

}  // namespace
}  // namespace game
