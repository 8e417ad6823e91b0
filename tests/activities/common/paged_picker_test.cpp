/*
 * Tests what a paged picker does when taps, purchases, page turns and rewards overlap, with the
 * make-up activity as the example. The tests choose a category, tap at a set moment and check the
 * lock, the page, the sounds or the balance. The waits are part of each case: they put the tap
 * just before or just after the moment when a lock or a timer ends.
 */
#include "activities/salon/make_up/make_up_view.hpp"
#include "tests/support/picker_test.hpp"

namespace game {
namespace {

using enum MakeUpView::Category;
using players::tapOn;

constexpr Vec2 kNextArrow{935, 128};
constexpr Vec2 kUpArrow{935, 702};

class PagedPickerTest : public PickerTest {
protected:
    PagedPickerTest() { open(4); }

    /// Whether a tap at `point` put an item on.
    bool picks(Vec2 point) {
        // Sounds from before the tap are thrown away, so a match can only come from this tap.
        game.takeSounds();
        game.tap(point);
        return testing::Value(game.takeSounds(), Contains("coloring_selected.mp3"));
    }
    [[nodiscard]] static Vec2 placeOf(int category, int item) {
        return picker().thumbnailOf(category, item).position();
    }
    /// A late reward frees the lock half a second on, in the middle of whatever is going on then.
    void tapAndUnlockEarly(Vec2 point) {
        game.grantReward();
        // The tap comes 0.4 seconds after the reward and the check 0.55 after it, so the lock is
        // free again when what the tap began is only 0.15 seconds old.
        game.wait(0.4);
        game.tap(point);
        game.wait(0.15);
        ASSERT_FALSE(picker().isLocked());
    }
};

TEST_F(PagedPickerTest, OnlyTheBadgeBuysAndTheItemIsPickedWithAFurtherTap) {
    choose(Lips);
    // 55 to the right of the centre the tap misses the badge, so it neither buys nor locks.
    EXPECT_FALSE(picks(placeOf(Lips, 4) + Vec2{55, 0}));
    EXPECT_FALSE(picker().isLocked());

    EXPECT_FALSE(picks(placeOf(Lips, 4)));
    // The first tap on the badge pays. A tap 0.7 seconds later is still ignored, and one a further
    // 0.1 seconds on picks the item.
    game.wait(0.7);
    EXPECT_FALSE(picks(placeOf(Lips, 4)));
    game.wait(0.1);
    EXPECT_TRUE(picks(placeOf(Lips, 4)));
    settle();
    EXPECT_EQ(HeadlessGame::storedCoins(), kStartingCoins - kItemPrice);
}

TEST_F(PagedPickerTest, ASecondPurchaseCannotSpendCoinsThatAreStillFlying) {
    // Enough for one item at 100 but not for two. At the second tap the lock is free while coins
    // still fly, so the test has to count them as spent: the popup opens, the second badge stays
    // and 90 coins are left.
    game.setCoins(190);
    choose(Lips);
    game.tap(placeOf(Lips, 4));
    game.wait(0.85);
    tapAndSettle(picker().badgeOf(Lips, 5));

    EXPECT_TRUE(findOne<RewardPopup>().isOpen());
    EXPECT_TRUE(picker().badgeOf(Lips, 5).isVisible());
    EXPECT_EQ(Total_Coin, 90);
}

TEST_F(PagedPickerTest, AVideoWithoutARewardHoldsPicksForHalfASecondOnly) {
    // One coin short of the price, so the badge opens the reward popup instead of buying.
    game.setCoins(99);
    game.setRewardsGranted(false);
    choose(Lips);
    tapAndSettle(picker().badgeOf(Lips, 4));
    players::tapPicture(game, kWatchButton);
    game.wait(0.35);
    // The lock is already free here, yet a pick is still refused; 0.2 seconds later it works.
    EXPECT_FALSE(picker().isLocked());
    EXPECT_FALSE(picks(placeOf(Lips, 1)));

    game.wait(0.2);
    EXPECT_TRUE(picks(placeOf(Lips, 1)));
    EXPECT_EQ(Total_Coin, 99);
}

TEST_F(PagedPickerTest, AnArrowStillToShowIsCalledOffByTheNextChoice) {
    choose(Lips);
    tapAndUnlockEarly(kNextArrow);
    // The turn's arrow is still due when the category changes. If it came up after all, the tap
    // below would turn Blush back, or a sprite would stand at the arrow's place.
    choose(Blush);
    game.tap(kUpArrow);
    EXPECT_FALSE(picker().isLocked());
    EXPECT_THAT(page(Blush), ElementsAre(1, 2, 3, 4, 5));
    for (const Sprite* sprite : HeadlessGame::spritesOnScreen()) EXPECT_NE(sprite->position(), kUpArrow);
}

TEST_F(PagedPickerTest, ATurnToNoPageDoesNothing) {
    choose(Lips);
    game.tap(kNextArrow);
    settle();
    // The arrow is shown by hand, because the tap has to ask for a page after the last one, which
    // holds items 6 to 10.
    spriteOf("NXT1n.png").setVisible(true);
    game.tap(kNextArrow);
    EXPECT_FALSE(picker().isLocked());
    EXPECT_THAT(page(Lips), ElementsAre(6, 7, 8, 9, 10));
}

TEST_F(PagedPickerTest, ThumbnailsStillPoppingInDoNotSurviveTheNextChoice) {
    tapOn(game, picker().buttonOf(Lashes));
    // The wait ends while the thumbnails are still popping in; those left over from Lashes must
    // not appear over Blush.
    game.wait(1.52);
    choose(Blush);
    EXPECT_THAT(page(Lashes), IsEmpty());
    EXPECT_EQ(picker().badgeOf(Lashes, 5).scale(), 0);
}

TEST_F(PagedPickerTest, DoneNeedsEveryCategoryAndComesBackOnlyForTheEncore) {
    for (const int category : {Blush, Eyeballs, Lashes, Lips, Eyebrows}) {
        // Checked before each choice, so neither button may show until all five categories have a
        // pick.
        EXPECT_FALSE(shows(kDoneButton) || shows(kNextButton));
        choose(category);
        pick(category, 2);
    }
    EXPECT_EQ(spriteOf(kNextButton).position(), Vec2(255, 704));
    game.tap(placeOf(Eyebrows, 3));
    ASSERT_TRUE(picker().isLocked());
    game.tap({100, 540});
    settle();
    EXPECT_EQ(Total_Coin, kStartingCoins + kActivityPay);
    EXPECT_FALSE(shows(kDoneButton));

    // One more pick in a category that was already done brings the button back, and pressing it
    // pays a second time.
    choose(Eyeballs);
    pick(Eyeballs, 1);
    tapAndSettle(spriteOf(kDoneButton));
    EXPECT_EQ(HeadlessGame::storedCoins(), kStartingCoins + 2 * kActivityPay);
}

}  // namespace
}  // namespace game
