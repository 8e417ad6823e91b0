/*
 * Lets random events disturb each activity and then demands that the automatic player can still
 * finish it with the coins intact. One undisturbed game first counts the turns needed; each round
 * then starts a new game, plays part of those turns, lets the monkey loose and finishes. Broken
 * rules are thrown, even from inside a frame, and become a test failure with a script to replay.
 */
#include "tests/game/monkey.hpp"

#include <cstdlib>

#include "engine/store/store.hpp"
#include "shell/activity_table.hpp"
#include "shell/wallet.hpp"
#include "tests/support/game_test.hpp"

namespace game {
namespace {

constexpr int kEventsPerBurst = 60;
constexpr std::array kPurses{0, 99, 100, 250, 500, 20000};

int setting(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

void checkWallet() {
    if (!wallet::canAfford(0)) throw std::runtime_error("more was spent than the wallet holds");
    if (store().getInt("TotalGameCoin") != wallet::booked()) throw std::runtime_error("the store lags the bookings");
}

int turnsToFinish(int activity) {
    HeadlessGame game;
    game.open(activity);
    int turns = 0;
    players::finishActivity(game, [&] { ++turns; });
    return turns;
}

/// The player plays some turns, the monkey has a burst, and the player must finish. Returns the monkey's events.
int playRound(HeadlessGame& game, int activity, int turnsBefore, int seed) {
    game.afterFrame = checkWallet;
    // Seeds take the purses in turn: seed 1 starts with 99 coins and seed 6 with none.
    game.setCoins(kPurses.at(seed % kPurses.size()));
    game.open(activity);
    const auto isStillThere = [name = HeadlessGame::sceneName()] { return HeadlessGame::sceneName() == name; };
    for (int turn = 0; turn < turnsBefore && isStillThere(); ++turn) players::takeTurn(game);

    Monkey monkey(game, seed);
    int events = 0;
    for (; events < kEventsPerBurst && isStillThere(); ++events) monkey.act();
    // The turns or the burst may have led out of the activity, which leaves nothing to finish, but
    // the checks below still apply.
    if (isStillThere()) players::finishActivity(game);

    if (HeadlessGame::storedCoins() != Total_Coin) throw std::runtime_error("the file does not hold the balance");
    if (!assets().failures().empty()) throw std::runtime_error("an asset failed to load");
    if (!soundBoard().soundingLoops().empty()) throw std::runtime_error(soundBoard().soundingLoops()[0] + " plays on");
    return events;
}

class MonkeyTest : public testing::TestWithParam<int> {};

// MONKEY_EVENTS and MONKEY_SEED make a longer or another run.
TEST_P(MonkeyTest, NeverLocksTheActivityOrLosesACoin) {
    const int turns = turnsToFinish(GetParam());
    int events = 0;
    int rounds = 0;
    // A burst adds at most 60 events, so 1200 take 20 rounds or more. If the activity needs 20
    // turns, seed 1 has its burst after 12 of them (0.618 * 20), seed 2 after 4 and seed 3 after
    // 17.
    for (int seed = setting("MONKEY_SEED", 1); events < setting("MONKEY_EVENTS", 1200); ++seed, ++rounds) {
        HeadlessGame game({.seed = static_cast<std::uint64_t>(seed)});
        try {
            // Multiples of the golden ratio spread the bursts evenly over the activity, however few there are.
            events += playRound(game, GetParam(), static_cast<int>(std::fmod(seed * 0.618034, 1) * turns), seed);
        } catch (const std::exception& fault) {
            FAIL() << fault.what() << "\n# quintavell-replay --seed " << seed << "\n" << game.script();
        }
    }
    std::printf("%d events in %d bursts\n", events, rounds);
}

INSTANTIATE_TEST_SUITE_P(Activity, MonkeyTest, testing::Range(1, kActivityCount + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game
