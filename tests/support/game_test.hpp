#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "engine/audio/sound_board.hpp"
#include "engine/core/asset_folder.hpp"
#include "tests/players/players.hpp"
#include "tests/support/tree.hpp"

namespace game {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// A test of the real game, which starts at the title with 500 coins. An asset that fails to load fails the test.
class GameTest : public testing::Test {
protected:
    GameTest() = default;
    explicit GameTest(const HeadlessGame::Options& options) : game(options) {}
    void TearDown() override { EXPECT_THAT(assets().failures(), IsEmpty()); }

    /// Lets the automatic player take turns until `goal` holds. Throws if it never does.
    void playUntil(const std::function<bool()>& goal);
    [[nodiscard]] static bool shows(const std::string& picture) { return HeadlessGame::onScreen(picture) != nullptr; }

    HeadlessGame game;
};

}  // namespace game
