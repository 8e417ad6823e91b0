/*
 * Checks that the wallet's balance survives damaged stores, payments in progress, scene changes
 * and restarts. Two balances are compared throughout: `Total_Coin`, which follows the coins as
 * they land, and the stored one, which is settled as soon as a payment is booked. Tests of a
 * restart run two games one after the other on the same temporary folder. The others use a bare
 * activity, whose badge buys an item for 100 coins at each tap.
 */
#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "activities/common/celebration.hpp"
#include "engine/store/store.hpp"
#include "tests/support/bare_activity.hpp"

namespace game {
namespace {

TEST(WalletStartUp, ReadsWhateverTheStoreHoldsAndSetsADamagedOneAside) {
    // Brackets nested 100,000 deep are well-formed, yet must be treated as damage rather than
    // exhaust the stack of a recursive parser.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const struct {
        std::string stored;
        int balance;
        const char* logLine;
        bool damaged;
        bool isPipe = false;
    } cases[] = {
        {"{}", 500, "energy_store=500", false},
        {R"({"TotalGameCoin": 7})", 500, "energy_store=500", false},
        {R"({"OnceCoinboolset": true)", 500, "energy_store=500", true},
        {R"({"OnceCoinboolset": true, "TotalGameCoin": 120, "Other": "x"})", 120, "Total_Coin=120", false},
        {R"({"OnceCoinboolset": true})", 0, "Total_Coin=0", false},
        {R"({"OnceCoinboolset": true, "TotalGameCoin": -40})", 0, "Total_Coin=0", false},
        {R"({"OnceCoinboolset": true, "TotalGameCoin": 1e99})", INT_MAX, "Total_Coin=2147483647", false},
        {R"({"OnceCoinboolset": true, "TotalGameCoin": 12.9})", 12, "Total_Coin=12", false},
        {R"({"OnceCoinboolset": true, "TotalGameCoin": "1234"})", 500, "energy_store=500", true},
        {R"({"OnceCoinboolset": true, "TotalGameCoin": null})", 500, "energy_store=500", true},
        {R"({"OnceCoinboolset": "true", "TotalGameCoin": 1234})", 500, "energy_store=500", true},
        {R"({"OnceCoinboolset": 1, "TotalGameCoin": 1234})", 500, "energy_store=500", true},
        {R"({"OnceCoinboolset": true, "TotalGameCoin": 120, "Other": )" + deep + "}", 500, "energy_store=500", true},
        {"", 500, "energy_store=500", true, true},
    };
    for (const auto& [stored, balance, logLine, damaged, isPipe] : cases) {
        const std::string shown = stored.substr(0, 80);
        const TemporaryFolder folder;
        const std::string path = folder.pathOf("store.json");
        // The temporary stream closes at the end of the statement, so the contents are on disk
        // before the game starts.
        isPipe ? (void)mkfifo(path.c_str(), 0644) : (void)(std::ofstream(path) << stored);
        // The second launch must find a sound store with the same balance, so it reports a stored
        // total and no damage.
        for (int launch = 1; launch <= 2; ++launch) {
            HeadlessGame game({.dataFolder = folder.path()});
            EXPECT_EQ(Total_Coin, balance) << shown;
            const std::vector<std::string> log = game.takeLog();
            EXPECT_THAT(log, Contains(launch == 1 ? logLine : format("Total_Coin=%d", balance))) << shown;
            const auto damage = [](const std::string& line) { return line.find("damaged") != std::string::npos; };
            EXPECT_EQ(std::ranges::count_if(log, damage), launch == 1 && damaged) << shown;
        }
        const std::string aside = folder.pathOf("store.json.damaged");
        if (isPipe) {
            EXPECT_TRUE(std::filesystem::is_fifo(aside));
            // Opening a pipe for reading would block, since nothing writes to it.
            continue;
        }
        std::ifstream asideFile(aside);
        // If nothing was set aside, the stream fails to open and reads as empty. Comparing inside
        // `EXPECT_TRUE` keeps a mismatch from printing 200,000 brackets.
        EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(asideFile), {}) == (damaged ? stored : "")) << shown;
    }
}

using WalletTest = BareActivityTest;

TEST_F(WalletTest, APaymentIsStoredWholeWhenBookedAndCountedAndShownAsItsCoinsLand) {
    payForActivity(*activity().panel);
    EXPECT_EQ(HeadlessGame::storedCoins(), 600);
    // The first of ten coins lands between 0.28 and 0.43 s, and another follows every 0.15 s. Each
    // is worth 10, so the third brings the count to 530, while the store holds 600 all along.
    game.wait(0.28);
    EXPECT_EQ(Total_Coin, 500);
    for (int coin = 1; coin <= 10; ++coin) {
        game.wait(0.15);
        EXPECT_EQ(Total_Coin, 500 + 10 * coin);
        EXPECT_EQ(activity().panel->Coin_Label->text(), std::to_string(500 + 10 * coin));
        EXPECT_EQ(HeadlessGame::storedCoins(), 600);
    }
    EXPECT_EQ(game.takeSounds(), std::vector<std::string>(10, "QX_Coin Collect.mp3"));
}

TEST_F(WalletTest, APurchaseStillBeingPaidIsStoredAndCountsAgainstTheNext) {
    game.setCoins(290);
    game.tap(BareActivity::kBadge);
    EXPECT_EQ(HeadlessGame::storedCoins(), 190);
    game.setCoins(250);  // as a reward may come while the coins fly
    EXPECT_EQ(HeadlessGame::storedCoins(), 150);
    // The first purchase is still owed, so 250 - 100 = 150 can be spent. This tap leaves 50, and
    // the next cannot pay 100 and opens the reward popup instead.
    game.tap(BareActivity::kBadge);
    game.tap(BareActivity::kBadge);
    EXPECT_TRUE(activity().popup->isOpen());
    EXPECT_EQ(HeadlessGame::storedCoins(), 50);
    game.wait(2);
    EXPECT_EQ(Total_Coin, 50);
    EXPECT_EQ(HeadlessGame::storedCoins(), 50);
    EXPECT_THAT(game.takeLog(), Contains("Total_Coin---50"));
}

TEST_F(WalletTest, TheBalanceDoesNotOverflow) {
    game.setCoins(INT_MAX - 15);
    // Only 15 coins fit below the limit, so both the payment and the reward must stop at `INT_MAX`
    // and not wrap round to a negative balance.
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
            // The inner block destroys this game before the next one opens the same folder. For
            // "closing", that destruction is itself the way out.
            HeadlessGame game({.dataFolder = folder.path()});
            enterActivity(4, BareActivity::createScene);
            game.open(4);
            auto& activity = HeadlessGame::layer<BareActivity>();
            for (int purchase = 0; purchase < 3; ++purchase) game.tap(BareActivity::kBadge);
            celebrateAndOfferNext(activity, *activity.panel, {260, 700});
            payForActivity(*activity.panel, 5);
            // Half a second is too short for all the coins to land, so leaving has to settle the
            // rest: three purchases at 100 and 200 of pay turn 500 into 400.
            game.wait(0.5);
            leave(game);
        }
        const HeadlessGame restarted({.dataFolder = folder.path()});
        EXPECT_EQ(Total_Coin, 500 - 300 + 200) << name;
    }
}

TEST(WalletOnLeaving, AWriteThatFailedIsTriedAgainAsTheSceneChanges) {
    const TemporaryFolder folder;
    HeadlessGame game({.dataFolder = folder.path()});
    const std::string stored = folder.pathOf("store.json");
    std::filesystem::remove(stored);
    std::filesystem::create_directories(stored + "/in the way");  // no file can replace it
    game.setCoins(700);
    EXPECT_THAT(game.takeLog(), Contains(testing::HasSubstr("Cannot write")));
    std::filesystem::remove_all(stored);
    // The balance has not changed since the failed write, so it is the scene change that must
    // bring the 700 to disk.
    game.open("menu");
    EXPECT_EQ(HeadlessGame::storedCoins(), 700);
}

}  // namespace
}  // namespace game
