/*
 * Tests the reward popup on a bare activity. The fixture leaves the player one coin short and taps
 * the badge, so each test starts with the popup called up. The tests then press Watch or Close, or
 * call the popup directly, and check the lock, the ad calls and the balance.
 */
#include "engine/render/draw_list.hpp"
#include "tests/support/bare_activity.hpp"

namespace game {
namespace {

constexpr Vec2 kWatch{529, 230};
constexpr Vec2 kClose{690, 520};

class RewardPopupTest : public BareActivityTest {
protected:
    RewardPopupTest() {
        game.setCoins(99);
        game.tap(BareActivity::kBadge);
    }

    static bool showsNotice() {
        // The overlay is drawn into a list of its own, and anything in that list counts as the
        // notice.
        DrawList list({{0, 0}, kDesignSize});
        director().overlay().draw(list, list.rootContext());
        return !list.items().empty();
    }
};

TEST_F(RewardPopupTest, AVideoPaysAndStoresEvenDuringAPauseAndTheNoticeGoesAway) {
    game.tap(BareActivity::kMoreButton);
    game.tap(kWatch);
    EXPECT_THAT(game.takeAdCalls(), ElementsAre("RewardVideoAD"));
    game.back();
    EXPECT_TRUE(showsNotice());
    game.wait(3);
    EXPECT_FALSE(showsNotice());
    EXPECT_EQ(HeadlessGame::storedCoins(), 99 + kVideoPay);
    // 99 coins and the video's 500. The badge is still there, because the reward pays coins and
    // does not buy the item.
    EXPECT_EQ(activity().panel->Coin_Label->text(), "599");
    EXPECT_TRUE(activity().badge->isVisible());
}

TEST_F(RewardPopupTest, WatchFreesTheLockWithoutARewardAndCountsOnce) {
    game.setRewardsGranted(false);
    game.tap(kWatch);
    // The second tap must not ask for another video: a single ad call is expected below.
    game.tap(kWatch);
    game.wait(0.5);
    EXPECT_FALSE(activity().lock.isSet());
    EXPECT_FALSE(shows("popupvideonew.png"));
    EXPECT_THAT(game.takeAdCalls(), ElementsAre("RewardVideoAD"));
    game.wait(2);
    EXPECT_EQ(Total_Coin, 99);
}

TEST_F(RewardPopupTest, ItsButtonsAreDeafWhileARewardClosesIt) {
    game.wait(0.5);
    game.takeSounds();
    activity().popup->close();  // as the activities do when a reward comes
    game.tap(kClose);
    game.tap(kWatch);
    game.wait(2);
    // The lock stays set because close() alone does not free it; a tap on Close that got through
    // would.
    EXPECT_TRUE(activity().lock.isSet());
    EXPECT_THAT(game.takeSounds(), IsEmpty());
    EXPECT_THAT(game.takeAdCalls(), IsEmpty());
}

TEST_F(RewardPopupTest, ReopenedWhileClosingItStays) {
    game.tap(kClose);
    // The popup is partly closed here. Opening it must call off the rest of the closing, which
    // would otherwise still take it away.
    game.wait(0.2);
    activity().popup->open();
    game.wait(2);
    EXPECT_TRUE(shows("popupvideonew.png"));
    EXPECT_EQ(activity().popup->scale(), 1);
}

}  // namespace
}  // namespace game
