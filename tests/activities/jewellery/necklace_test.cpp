/*
 * Decorates a necklace through touches and checks where gems and pearls end up, how a gem is
 * edited, and what is paid. The fixture opens the activity and waits until it accepts taps; a test
 * then opens a category, carries a thumbnail to a ring slot and lets go. A gem that has landed can
 * be selected, which opens the edit frame used by press. Several tests leave out the waits on
 * purpose, so that a reward, a pause or a page turn falls in the middle of a drag or flight.
 */
#include "activities/jewellery/necklace/necklace_decorate.hpp"
#include "tests/support/game_test.hpp"

namespace game {
namespace {

using namespace players;
using necklace::RingSlot;
using testing::IsSupersetOf;

constexpr Vec2 kDesignsIcon{70, 450};
constexpr Vec2 kGemsIcon{70, 300};
constexpr Vec2 kPearlsIcon{70, 150};
constexpr Vec2 kNextPage{930, 90};
constexpr Vec2 kPreviousPage{930, 675};
constexpr Vec2 kDone{979, 722};
constexpr Vec2 kResume{950, 450};
constexpr Vec2 kNowhere{700, 650};
constexpr const char* kEmpty = RingSlot::kEmptyPicture;

std::string designThumb(int number) { return format("necklace_thumb_%d_necklace.png", number); }
std::string gemThumb(int number) { return format("Gems%d_Thumb_necklace.png", number); }
std::string pearlThumb(int number) { return format("pearl_Thumb%d_necklace.png", number); }
std::string gem(int number) { return format("Diamond_use%d_necklace.png", number); }

class NecklaceTest : public GameTest {
protected:
    explicit NecklaceTest(const HeadlessGame::Options& options = {}) : GameTest(options) {
        game.open(9);
        game.wait(4.1);
    }

    // Picking a design changes the set of slots, so the span is fetched anew at each call and
    // should not be kept across a pick.
    static std::span<RingSlot* const> slots() { return HeadlessGame::layer<Necklace_Decorate>().ringSlots(); }
    // Slots are numbered from 1 and the index is not checked, so number has to lie between 1 and
    // slots().size().
    static RingSlot& slot(int number) { return *slots()[number - 1]; }
    static EditFrame& frame() { return findOne<EditFrame>(); }

    void tap(Vec2 point) {
        tapAt(game, point);
        game.wait(0.6);
    }
    void tap(const std::string& picture) { tap(centerOf(spriteOf(picture))); }
    void press(Edit edit, int times = 1) {
        for (int i = 0; i < times; ++i) tap(centerOf(frame().button(edit)));
    }
    // The item hangs at a fixed offset from the finger. Subtracting that offset puts the item at
    // the target, not the finger.
    void carry(const std::string& thumb, Vec2 to) {
        pressAt(game, centerOf(spriteOf(thumb)));
        moveFinger(game, to - Necklace_Decorate::kAboveFinger);
    }
    void drop(const std::string& thumb, Vec2 at) {
        carry(thumb, at);
        lift(game);
        // Long enough for a refused item to fly back, so that the next drag is accepted.
        game.wait(1.1);
    }
    void placeAndSelectAGem() {
        tap(kGemsIcon);
        drop(gemThumb(1), slot(1).position());
        tap(slot(1).position());
        // A fatal assertion leaves this helper but not the calling test, which goes on after the
        // failure is recorded.
        ASSERT_TRUE(frame().isOpen());
    }
};

TEST_F(NecklaceTest, TapsCountOnlyOnceEverythingHasComeIn) {
    game.open(9);
    // The tap at 2.8 s is ignored. With the 0.6 s inside tap and the 0.7 s below, the second one
    // comes at 4.1 s, which is the wait the fixture uses.
    game.wait(2.8);
    tap(designThumb(2));
    EXPECT_TRUE(shows("use_necklace_1.png"));
    EXPECT_FALSE(shows(kDoneButton));
    // An empty ring is drawn (3, -15) away from its slot's own point, which is where the edit
    // frame opens.
    EXPECT_EQ(slot(1).position(), (Vec2{277.304f + 3, 398.622f - 15}));

    game.wait(0.7);
    tap(designThumb(2));
    EXPECT_TRUE(shows("Necklace_Use_new_2.png"));
    EXPECT_EQ(spriteOf(kDoneButton).position(), kDone);
}

TEST_F(NecklaceTest, EveryDesignCanBeBoughtAndFilledFromInsideTheScreen) {
    constexpr std::array kSlotCounts{10, 9, 9, 18, 9, 27, 26, 1, 3, 9, 27, 7, 4, 5, 9, 12, 15, 13, 7, 7};
    // Designs 4 to 20 are locked, and 17 purchases at 100 coins use up exactly 1700.
    game.setCoins(1700);
    for (int design = 1; design <= 20; ++design) {
        SCOPED_TRACE(design);
        tap(kDesignsIcon);
        // There are five designs to a page, so design 12 needs (12 - 1) / 5 = 2 turns. The loop
        // ends on the gems, so the designs open on their first page each time.
        for (int page = 0; page < (design - 1) / 5; ++page) tap(kNextPage);
        // For a locked design this first tap pays and must not put the necklace on yet.
        if (design > 3) tap(designThumb(design));
        EXPECT_FALSE(shows(format("Necklace_Use_new_%d.png", design)));
        tap(designThumb(design));
        ASSERT_EQ(slots().size(), kSlotCounts.at(design - 1));
        // Every slot must have its empty ring on screen, or a player could not fill it.
        const auto rings = std::ranges::count(HeadlessGame::spritesOnScreen(), kEmpty, &Sprite::picture);
        EXPECT_EQ(rings, slots().size());

        tap(kGemsIcon);
        for (const RingSlot* ring : slots()) drop(gemThumb(1), ring->position());
        EXPECT_FALSE(shows(kEmpty));
    }
    EXPECT_EQ(HeadlessGame::storedCoins(), 0);
}

TEST_F(NecklaceTest, PagesStopAtBothEndsAndACategoryOpensOnItsFirst) {
    tap(kPearlsIcon);
    tap(kPreviousPage);
    EXPECT_TRUE(shows(pearlThumb(1)));
    // Four turns already reach pearls 21 to 25, and the other two must have no effect.
    for (int i = 0; i < 6; ++i) tap(kNextPage);
    EXPECT_TRUE(shows(pearlThumb(25)));
    tap(kPreviousPage);
    // Tapping the icon of the open category keeps the page. Going back from the last page gave 16
    // to 20, and 16 is still there.
    tap(kPearlsIcon);
    EXPECT_TRUE(shows(pearlThumb(16)));
    EXPECT_FALSE(shows(pearlThumb(21)));

    tap(kGemsIcon);
    EXPECT_TRUE(shows(gemThumb(1)));
    EXPECT_FALSE(shows(pearlThumb(16)));
}

TEST_F(NecklaceTest, TheTouchThatBuysAGemDoesNotDragItAndCoinsAreSpentOnce) {
    // 199 coins pay for one gem and leave 99, one short of a second. The first drop therefore buys
    // gem 4 without carrying it, and gem 5 brings up the popup.
    game.setCoins(199);
    tap(kGemsIcon);
    drop(gemThumb(4), slot(1).position());
    EXPECT_EQ(slot(1).picture(), kEmpty);

    // Discards the sounds so far, so that the next call returns those of this tap alone.
    game.takeSounds();
    tap(gemThumb(5));
    EXPECT_TRUE(findOne<RewardPopup>().isOpen());
    EXPECT_THAT(game.takeSounds(), Not(Contains("pop_up_open.mp3")));
    tap(kCloseButton);

    drop(gemThumb(4), slot(1).position());
    EXPECT_EQ(slot(1).picture(), gem(4));
    EXPECT_EQ(HeadlessGame::storedCoins(), 99);
}

class NecklaceUnderBannerTest : public NecklaceTest, public testing::WithParamInterface<int> {
protected:
    NecklaceUnderBannerTest() : NecklaceTest({.bannerHeight = GetParam()}) {}
};

TEST_P(NecklaceUnderBannerTest, TheGemKeepsAboveTheFingerWithOrWithoutABanner) {
    tap(kGemsIcon);
    carry(gemThumb(1), slot(9).position());
    const Vec2 carried = spriteOf(gem(1)).position();
    EXPECT_NEAR(carried.x, slot(9).position().x, 0.01);
    EXPECT_NEAR(carried.y, slot(9).position().y, 0.01);
    lift(game);
    game.wait(1.1);
    EXPECT_EQ(slot(9).picture(), gem(1));
}

INSTANTIATE_TEST_SUITE_P(BannerHeight, NecklaceUnderBannerTest, testing::Values(0, 90));

TEST_F(NecklaceTest, TheLowestFreeSlotInReachTakesAnItemAndAPearlLeavesItFree) {
    tap(designThumb(3));
    tap(kPearlsIcon);
    // The lower slot number wins over the shorter distance as long as both are in reach.
    const Vec2 corner = slot(1).position() + Vec2{50, 50};  // nearer to slot 2
    drop(pearlThumb(2), corner);
    EXPECT_EQ(slot(1).picture(), "pearl_use2_necklace.png");
    tap(slot(1).position());
    EXPECT_FALSE(frame().isOpen());

    tap(kGemsIcon);
    // The pearl has not taken the slot, so gem 1 still goes into slot 1. Now that this is full,
    // gem 2, dropped at the same point, goes into slot 2.
    drop(gemThumb(1), corner);
    drop(gemThumb(2), corner);
    EXPECT_EQ(slot(1).picture(), gem(1));
    EXPECT_EQ(slot(2).picture(), gem(2));

    game.takeSounds();
    drop(gemThumb(3), slot(1).position());
    EXPECT_THAT(game.takeSounds(), Contains("general_tools_back_to_place.mp3"));
    EXPECT_FALSE(shows(gem(3)));
}

TEST_F(NecklaceTest, AnItemFlyingBackRefusesNewDragsAndLeavesATurnedPageAlone) {
    tap(kGemsIcon);
    carry(gemThumb(1), kNowhere);
    lift(game);
    // Gem 1 is still flying back, so this drag must not start, and slot 1 stays empty.
    carry(gemThumb(2), slot(1).position());
    lift(game);
    tap(kNextPage);
    EXPECT_EQ(slot(1).picture(), kEmpty);
    // The flight ends after the page has turned, and must not bring its thumbnail back there.
    EXPECT_FALSE(shows(gemThumb(1)));
}

TEST_F(NecklaceTest, ADragOutlastsALateReward) {
    tap(kGemsIcon);
    carry(gemThumb(1), kNowhere);
    game.grantReward();
    // Gives the reward time to take effect while the finger is down; the drag must go on
    // afterwards.
    game.wait(1);
    moveFinger(game, slot(5).position() - Necklace_Decorate::kAboveFinger);
    lift(game);
    EXPECT_EQ(slot(5).picture(), gem(1));
    EXPECT_EQ(HeadlessGame::storedCoins(), 1000);
}

TEST_F(NecklaceTest, PausingInTheMiddleOfADragStrandsNothing) {
    tap(kGemsIcon);
    carry(gemThumb(1), kNowhere);
    game.back();
    // The finger lifts while the game is paused, so after resuming the gem must still be cleared
    // away and a new drag accepted.
    lift(game);
    game.tap(kResume);
    game.wait(1.1);
    EXPECT_FALSE(shows(gem(1)));
    drop(gemThumb(2), slot(1).position());
    EXPECT_EQ(slot(1).picture(), gem(2));
}

TEST_F(NecklaceTest, AGemTurnsAndZoomsWithinItsLimits) {
    placeAndSelectAGem();
    EXPECT_EQ(frame().position(), (Vec2{277.304f, 398.622f}));
    press(Edit::Rotate, 3);
    EXPECT_EQ(slot(1).rotation(), 30);

    press(Edit::Enlarge);
    EXPECT_EQ(slot(1).scale(), 0.15f);
    press(Edit::Shrink, 2);
    // The limits 0.15 and 0.05 are compared exactly, but this value in between comes from float
    // arithmetic and needs a tolerance.
    EXPECT_NEAR(slot(1).scale(), 0.13, 1e-6);
    press(Edit::Shrink, 6);
    EXPECT_EQ(slot(1).scale(), 0.05f);
    press(Edit::Enlarge, 12);
    EXPECT_EQ(slot(1).scale(), 0.15f);
}

TEST_F(NecklaceTest, DeleteLeavesTheRingAsTheDesignLaidItOut) {
    // Taken before a gem arrives, so the later comparison shows that Delete also undoes the turn
    // and the zoom.
    const Rect ring = slot(1).box();
    placeAndSelectAGem();
    press(Edit::Rotate);
    press(Edit::Shrink);
    press(Edit::Delete);
    EXPECT_FALSE(frame().isOpen());
    EXPECT_EQ(slot(1).picture(), kEmpty);
    EXPECT_EQ(slot(1).box(), ring);

    drop(gemThumb(2), slot(1).position());
    EXPECT_EQ(slot(1).picture(), gem(2));
}

TEST_F(NecklaceTest, TheFrameKeepsToItsGemUntilCancelOrADesignPick) {
    tap(kGemsIcon);
    drop(gemThumb(2), slot(9).position());
    placeAndSelectAGem();
    // Another gem is tapped while the frame is open, and the frame must stay with slot 1.
    tap(slot(9).position());
    EXPECT_EQ(frame().position(), slot(1).slotPos());
    press(Edit::Cancel);
    EXPECT_FALSE(frame().isOpen());

    tap(kDesignsIcon);
    tap(slot(9).position());
    EXPECT_EQ(frame().position(), slot(9).slotPos());
    // Picking a design closes the frame and also empties the slots.
    tap(designThumb(1));
    EXPECT_FALSE(frame().isOpen());
    EXPECT_FALSE(shows(gem(1)));
}

TEST_F(NecklaceTest, DonePaysOnceAndLeavesOnlyTheNecklaceAndNext) {
    placeAndSelectAGem();
    game.takeSounds();
    tap(kDone);
    // After the first press, a second Done, the gem and the page arrow must all be dead, so no
    // frame opens and the pay comes once.
    for (const Vec2 point : {kDone, slot(1).position(), kNextPage}) tap(point);
    EXPECT_THAT(game.takeSounds(), IsSupersetOf({"VQ_Full_Screen.mp3", "cheer.mp3"}));
    EXPECT_EQ(HeadlessGame::storedCoins(), kStartingCoins + kActivityPay);
    EXPECT_FALSE(frame().isOpen());
    EXPECT_TRUE(shows(gem(1)));
    for (const char* gone : {kDoneButton, "NXT1_necklace.png", "PAnel1_necklace.png", "pearl_icon_necklace.png"}) {
        EXPECT_FALSE(shows(gone)) << gone;
    }
    EXPECT_EQ(spriteOf(kNextButton).position(), (Vec2{200, 715}));
}

TEST_F(NecklaceTest, ThePayIsOwedFromTheDonePress) {
    tap(designThumb(2));
    // There is no wait after this press: the player leaves before the closing scene has played,
    // and the pay must be there all the same.
    tapAt(game, kDone);
    game.open("chooser");
    EXPECT_EQ(HeadlessGame::storedCoins(), kStartingCoins + kActivityPay);
}

}  // namespace
}  // namespace game
