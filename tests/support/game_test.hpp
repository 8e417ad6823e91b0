#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "engine/audio/sound_board.hpp"
#include "engine/core/asset_folder.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "tests/players/players.hpp"
#include "tests/support/tree.hpp"

namespace game {

using players::shows;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The tests' own copy of what things cost and pay.
inline constexpr int kStartingCoins = 500;
inline constexpr int kItemPrice = 100;
inline constexpr int kActivityPay = 100;
inline constexpr int kVideoPay = 500;

/// The names of the slots that are not clear, in their order, as far as they match `pattern`.
[[nodiscard]] std::vector<std::string> shownSlots(const Skeleton& skeleton, const std::string& pattern = ".*");

/// A test of the real game, which starts at the title. An asset that fails to load fails the test.
class GameTest : public testing::Test {
protected:
    GameTest() = default;
    explicit GameTest(const HeadlessGame::Options& options) : game(options) {}
    void TearDown() override { EXPECT_THAT(assets().failures(), IsEmpty()); }

    /// Lets the automatic player take turns until `goal` holds. Throws if it never does.
    void playUntil(const std::function<bool()>& goal);

    HeadlessGame game;
};

}  // namespace game
