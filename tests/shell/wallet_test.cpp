#include <climits>
#include <fstream>

#include "activities/common/celebration.hpp"
#include "engine/store/store.hpp"
#include "tests/support/bare_activity.hpp"

namespace game {
namespace {

TEST(WalletStartUp, ReadsWhateverTheStoreHolds) {
    const struct {
        const char* stored;
        int balance;
        const char* logLine;
    } cases[] = {
        {"{}", 500, "energy_store=500"},
        {R"({"TotalGameCoin": 7})", 500, "energy_store=500"},
        {R"({"OnceCoinboolset": true)", 500, "energy_store=500"},
        {R"({"OnceCoinboolset": true, "TotalGameCoin": 120})", 120, "Total_Coin=120"},
        {R"({"OnceCoinboolset": true})", 0, "Total_Coin=0"},
        {R"({"OnceCoinboolset": true, "TotalGameCoin": -40})", 0, "Total_Coin=0"},
        {R"({"OnceCoinboolset": true, "TotalGameCoin": 1e99})", INT_MAX, "Total_Coin=2147483647"},
    };
    for (const auto& [stored, balance, logLine] : cases) {
        const TemporaryFolder folder;
        std::ofstream(folder.pathOf("store.json")) << stored;
        for (int launch = 1; launch <= 2; ++launch) {
            HeadlessGame game({.dataFolder = folder.path()});
            EXPECT_EQ(Total_Coin, balance) << stored;
            EXPECT_THAT(game.takeLog(), Contains(launch == 1 ? logLine : format("Total_Coin=%d", balance)));
        }
    }
}

using WalletTest = BareActivityTest;

TEST_F(WalletTest, CoinsAreCountedShownAndStoredAsTheyLand) {
    payForActivity(*activity().panel);
    game.wait(0.28);
    EXPECT_EQ(Total_Coin, 500);
    for (int coin = 1; coin <= 10; ++coin) {
        game.wait(0.15);
        EXPECT_EQ(HeadlessGame::storedCoins(), 500 + 10 * coin);
        EXPECT_EQ(activity().panel->Coin_Label->text(), std::to_string(500 + 10 * coin));
    }
    EXPECT_EQ(game.takeSounds(), std::vector<std::string>(10, "QX_Coin Collect.mp3"));
}

TEST_F(WalletTest, APurchaseStillBeingPaidCountsAgainstTheNext) {
    game.setCoins(290);
    for (int tap = 0; tap < 3; ++tap) game.tap(BareActivity::kBadge);
    EXPECT_TRUE(activity().popup->isOpen());
    game.wait(2);
    EXPECT_EQ(HeadlessGame::storedCoins(), 90);
    EXPECT_THAT(game.takeLog(), Contains("Total_Coin---90"));
}

TEST_F(WalletTest, TheBalanceDoesNotOverflow) {
    game.setCoins(INT_MAX - 15);
    payForActivity(*activity().panel);
    game.grantReward();
    game.wait(2);
    EXPECT_EQ(HeadlessGame::storedCoins(), INT_MAX);
}

TEST(WalletOnLeaving, CoinsInTheAirAreSettledByEveryWayOut) {
    const std::map<std::string, std::function<void(HeadlessGame&)>> waysOut{
        {"Next",
         [](HeadlessGame& game) {
             game.tap({260, 700});
         }},
        {"Yes",
         [](HeadlessGame& game) {
             game.tap(BareActivity::kLevelButton), game.tap({950, 600});
         }},
        {"closing", [](HeadlessGame&) {}},
    };
    for (const auto& [name, leave] : waysOut) {
        const TemporaryFolder folder;
        {
            HeadlessGame game({.dataFolder = folder.path()});
            enterActivity(4, BareActivity::createScene);
            game.open(4);
            auto& activity = HeadlessGame::layer<BareActivity>();
            for (int purchase = 0; purchase < 3; ++purchase) game.tap(BareActivity::kBadge);
            celebrateAndOfferNext(activity, *activity.panel, {260, 700});
            payForActivity(*activity.panel, 5);
            game.wait(0.5);
            leave(game);
        }
        const HeadlessGame restarted({.dataFolder = folder.path()});
        EXPECT_EQ(Total_Coin, 500 - 300 + 200) << name;
    }
}

}  // namespace
}  // namespace game
