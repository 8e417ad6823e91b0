/*
 * Lists the visible slots of a skeleton by name pattern, and lets the automatic player go on until
 * a test's goal holds.
 */
#include "tests/support/game_test.hpp"

namespace game {

std::vector<std::string> shownSlots(const Skeleton& skeleton, const std::string& pattern) {
    const testing::Matcher<std::string> isWanted = testing::MatchesRegex(pattern);
    std::vector<std::string> names;
    for (const Skeleton::Slot& slot : skeleton.slots()) {
        if (slot.color.a > 0 && isWanted.Matches(slot.name)) names.push_back(slot.name);
    }
    return names;
}

void GameTest::playUntil(const std::function<bool()>& goal) {
    const std::string activity = HeadlessGame::sceneName();
    for (int turn = 0; !goal(); ++turn) {
        if (turn == 5000) throw std::runtime_error("the goal was never reached");
        players::takeTurn(game);
        // This comes before the goal is looked at again, so a turn that leaves the activity throws
        // even if it also reached the goal.
        if (HeadlessGame::sceneName() != activity) throw std::runtime_error("the activity ended before the goal");
    }
}

}  // namespace game
