/*
 * Plays the photo activity by taps, waits and drags and checks what is shown, heard and stored.
 * PhotoStudioTest opens the activity at the camera; PhotoCoverTest goes on by firing the shutter,
 * so its tests begin in the editor. There a test opens a tab and picks an item of the list; a text
 * or icon lands as a sticker at the page centre, where the buttons of its frame are then pressed.
 * Positions are fixed screen points, so each step relies on the layout and on the waits before it.
 */
#include "activities/common/slots.hpp"
#include "activities/show/photo/photoshoot.hpp"
#include "tests/support/game_test.hpp"

namespace game {
namespace {

using namespace players;
using photo::kPageCenter;
using photo::StickerPool;

constexpr Vec2 kShutter{522, 54};
constexpr Vec2 kDone{953, 701};
constexpr Vec2 kFreeItem{286, 428};    // number 20
constexpr Vec2 kLockedItem{141, 278};  // number 17
constexpr Vec2 kBarePage{560, 560};

// From a sticker's centre to the outer halves of its frame's buttons.
constexpr Vec2 kClose{80, 80};
constexpr Vec2 kDelete{-80, 0};
constexpr Vec2 kTurn{-80, 80};
constexpr Vec2 kEnlarge{80, -80};
constexpr Vec2 kShrink{-80, -80};

class PhotoStudioTest : public GameTest {
protected:
    PhotoStudioTest() { game.open(3); }

    static photoshoot& studio() { return HeadlessGame::layer<photoshoot>(); }
};

class PhotoCoverTest : public PhotoStudioTest {
protected:
    // The shutter takes no tap at first, hence the wait before it; 3.1 seconds after the tap the
    // editor is up. Taking the sounds empties the list, so a test counts only its own.
    PhotoCoverTest() {
        game.wait(0.6);
        game.tap(kShutter);
        game.wait(3.1);
        game.takeSounds();
    }

    // Tab values start at 0 and their pictures at 1: value 3 opens through 4_megazine.png.
    void openTab(photoshoot::Tab tab) { tapPicture(game, format("%d_megazine.png", tab + 1)); }
    void pick(photoshoot::Tab tab) {
        openTab(tab);
        game.tap(kFreeItem);
    }
    // Tests keep the returned reference while they place more stickers, so the pool must not move
    // its stickers as it grows. Pass only the text or the icon tab: whatever is not text is looked
    // up among the icons.
    const StickerPool::Sticker& place(photoshoot::Tab tab = photoshoot::TextTab) {
        pick(tab);
        return (tab == photoshoot::TextTab ? studio().texts() : studio().icons()).stickers().back();
    }
    // Aims from the page centre, so it reaches the buttons only of a sticker that still lies where
    // it was placed.
    void press(Vec2 button, int times = 1) {
        while (times-- > 0) game.tap(kPageCenter + button);
    }
};

TEST_F(PhotoStudioTest, TheShutterFiresOnceItIsArmedAndLeadsThroughTheShotToTheEditor) {
    const Skeleton& studioModel = *findAll<Skeleton>().at(0);
    const Skeleton& coverModel = *findAll<Skeleton>().at(1);
    // This tap comes before the shutter is armed and must do nothing: the hand that shows up later
    // means the activity is still waiting.
    game.tap(kShutter);
    game.wait(0.7);
    EXPECT_TRUE(shows("Pointing_hand.png"));

    game.tap(kShutter);
    game.tap(kShutter);
    EXPECT_THAT(game.takeSounds(), Contains("camera_capture.mp3").Times(1));
    EXPECT_FALSE(shows("Pointing_hand.png"));
    game.wait(1);
    EXPECT_TRUE(coverModel.isVisible());
    game.wait(1.3);
    EXPECT_FALSE(coverModel.isVisible());
    EXPECT_FALSE(shows("magazine_page_megazine.png"));

    game.wait(0.7);
    EXPECT_TRUE(shows("colour_panel_megazine20.png"));
    EXPECT_FALSE(shows("dark_Black_contest.png"));
    EXPECT_FALSE(studioModel.isVisible());
    EXPECT_TRUE(coverModel.isVisible());
    EXPECT_EQ(coverModel.position(), Vec2(715, 88));
}

TEST_F(PhotoStudioTest, BothModelsWearOneOutfitAndOnlyTheLiveOneBlinks) {
    Names live = shownSlots(*findAll<Skeleton>().at(0));
    EXPECT_THAT(live, testing::IsSupersetOf({"DRESS_1", "l_Shoes_9", "left_forearm"}));
    EXPECT_THAT(live, Not(Contains(testing::AnyOf("Top_1", "Goggles_1", "r_Pent_1", "DRESS_2"))));
    // The blink has to be taken out before the comparison, as the cover model shows the same slots
    // without it.
    EXPECT_EQ(std::erase(live, "eye_blink"), 1);
    EXPECT_EQ(shownSlots(*findAll<Skeleton>().at(1)), live);
}

TEST_F(PhotoCoverTest, ALockedItemIsBoughtByOnePressAndUsedByTheNext) {
    // An item costs 100: 199 coins pay for the first and leave 99, one too few for the second, so
    // the popup opens.
    game.setCoins(199);
    game.tap(kLockedItem);
    EXPECT_FALSE(studio().isUsed(photoshoot::ColourTab));

    openTab(photoshoot::PatternTab);
    game.tap(kLockedItem);
    EXPECT_TRUE(findOne<RewardPopup>().isOpen());
    game.wait(2);
    EXPECT_EQ(HeadlessGame::storedCoins(), 99);
    tapPicture(game, "Watch_butoon.png");
    game.wait(3);

    // Item 17 of this tab was bought at the start but not yet used. This press uses it and takes
    // no coins, so the 99 grow only by the video's pay.
    openTab(photoshoot::ColourTab);
    game.tap(kLockedItem);
    game.wait(2);
    EXPECT_TRUE(shows("color_Use_magazine_17.png"));
    EXPECT_EQ(HeadlessGame::storedCoins(), 99 + kVideoPay);
}

TEST_F(PhotoCoverTest, EveryItemOfTheListGivesItsOwnPicture) {
    const std::array<std::pair<const char*, const char*>, photoshoot::TabCount> families{{
        {"colour_panel_megazine%d.png", "color_Use_magazine_%d.png"},
        {"PatternThumb_magazine_%d.png", "PatternUse_magazine_%d.png"},
        {"worldBg_Panel_magazine_%d.png", "worldBg_Use_magazine_%d.png"},
        {"pageText_Panel_magazine_%d.png", "pageText_Use_magazine_%d_.png"},
        {"pageIcon_Panel_magazine_%d.png", "pageIcon_Use_magazine_%d.png"},
    }};
    game.setCoins(10000);
    for (int number = 1; number <= 20; ++number) {
        // Two items share a row: 1 and 2 are in row 0, 19 and 20 in row 9. Number 7 is in row 3
        // and scrolls to 100 - 33.3 = 66.7 percent.
        const int row = (number - 1) / 2;
        findOne<ScrollView>().scrollToPercent(100 - 100.f * static_cast<float>(row) / 9, 0.1f);
        game.wait(0.2);
        for (int tab = 0; tab < photoshoot::TabCount; ++tab) {
            const auto& [thumbnails, pictures] = families.at(tab);
            openTab(static_cast<photoshoot::Tab>(tab));
            // A locked item needs one press to be bought and one to be used; a free one takes the
            // second press at no cost.
            for (int presses = 0; presses < 2; ++presses) tapPicture(game, format(thumbnails, number));
            EXPECT_TRUE(shows(format(pictures, number))) << format(pictures, number);
        }
    }
    game.wait(3);
    EXPECT_EQ(HeadlessGame::storedCoins(), 10000 - 5 * 17 * 100);
}

TEST_F(PhotoCoverTest, TheFifthTabBringsNextAndADoneThatPaysOnce) {
    for (const auto tab :
         {photoshoot::IconTab, photoshoot::BackgroundTab, photoshoot::TextTab, photoshoot::ColourTab}) {
        pick(tab);
    }
    // The colour picked last has replaced the background, yet the background tab still counts as
    // used: only the pattern is missing for the buttons.
    EXPECT_FALSE(shows("worldBg_Use_magazine_20.png"));
    EXPECT_FALSE(shows(kNextButton) || shows("Done_contest.png"));
    pick(photoshoot::PatternTab);
    EXPECT_TRUE(shows(kNextButton) && shows("Done_contest.png"));

    game.tap(kDone);
    pick(photoshoot::ColourTab);
    game.tap(kDone);
    game.wait(2);
    EXPECT_EQ(HeadlessGame::storedCoins(), kStartingCoins + kActivityPay);
}

TEST_F(PhotoCoverTest, AStickerFollowsFromTheThirdMoveAndOnlyOverThePage) {
    const auto& sticker = place();
    game.down(kPageCenter);
    // The first two moves are ignored and the third brings the sticker to (484, 200). The fourth
    // is off the page and leaves it there.
    game.move({700, 300});
    game.move({650, 250});
    EXPECT_EQ(sticker.sprite->position(), kPageCenter);
    game.move({484, 200});
    game.move({483, 190});
    game.up();
    EXPECT_EQ(sticker.sprite->position(), Vec2(484, 200));
    EXPECT_FALSE(sticker.frame->isOpen());

    game.tap({490, 200});
    // The button's centre is 70 units from the sticker's both ways: 484 + 70 = 554 and 200 + 70 =
    // 270. While this frame is open, the drag that follows moves nothing.
    EXPECT_EQ(centerOf(sticker.frame->button(Edit::Cancel)), Vec2(554, 270));
    carry(game, {490, 200}, kBarePage);
    EXPECT_EQ(sticker.sprite->position(), Vec2(484, 200));
}

TEST_F(PhotoCoverTest, TheFrameResizesWithinLimitsAndTurns) {
    const Sprite& sticker = *place().sprite;
    game.tap(kPageCenter);
    game.takeSounds();
    press(kEnlarge, 5);
    EXPECT_NEAR(sticker.scale(), 1.4, 1e-5);
    // Five presses give four sounds: the scale grows from 1.0 in steps of 0.1 to its limit of 1.4,
    // and the fifth press is refused silently.
    EXPECT_EQ(game.takeSounds().size(), 4);
    press(kShrink, 4);
    press(kTurn, 3);
    EXPECT_EQ(sticker.rotation(), 30);

    const Sprite& icon = *place(photoshoot::IconTab).sprite;
    game.tap(kPageCenter);
    press(kShrink, 6);
    EXPECT_NEAR(icon.scale(), 0.5, 1e-5);
    press(kClose);
    carry(game, kPageCenter, kBarePage);
    EXPECT_EQ(icon.position(), kPageCenter) << "only a sticker at its own size is dragged";
}

TEST_F(PhotoCoverTest, StackedStickersOpenTogetherAndNeedTwoTapsAfterAClose) {
    const auto& lower = place();
    const auto& upper = place();
    game.tap(kPageCenter);
    press(kTurn);
    // Both frames lie on the same spot, and the press reaches only the sticker placed first.
    EXPECT_EQ(lower.sprite->rotation(), 10);
    EXPECT_EQ(upper.sprite->rotation(), 0);

    press(kClose);
    game.tap(kPageCenter);
    EXPECT_FALSE(lower.frame->isOpen() || upper.frame->isOpen());
    game.tap(kPageCenter);
    EXPECT_TRUE(lower.frame->isOpen() && upper.frame->isOpen());
}

TEST_F(PhotoCoverTest, AnIconIsDraggedOffATextAndStaysSelected) {
    const Sprite& text = *place().sprite;
    const Sprite& icon = *place(photoshoot::IconTab).sprite;
    carry(game, kPageCenter, {850, 200});
    // This drag starts away from both stickers and still moves the icon, because the one dragged
    // last stays selected.
    carry(game, kBarePage, {600, 500});
    EXPECT_EQ(text.position(), kPageCenter);
    EXPECT_EQ(icon.position(), Vec2(600, 500));
}

TEST_F(PhotoCoverTest, ADeletedStickerIsNotDraggedBack) {
    const auto& sticker = place();
    game.tap(kPageCenter);
    press(kDelete);
    EXPECT_FALSE(sticker.sprite->isVisible() || sticker.frame->isOpen());
    carry(game, kBarePage, kPageCenter);
    // A deleted sticker is parked at a negative x, and a drag across the page must not fetch it
    // back.
    EXPECT_LT(sticker.sprite->position().x, 0);
}

TEST_F(PhotoCoverTest, TheFrameLeftOpenByDeletingOneOfAPileCanBeClosed) {
    place();
    const auto& upper = place();
    game.tap(kPageCenter);
    press(kDelete);
    ASSERT_TRUE(upper.frame->isOpen());
    press(kClose);
    EXPECT_FALSE(upper.frame->isOpen());
}

TEST_F(PhotoCoverTest, TheHundredthStickerOfAKindIsRefused) {
    for (int count = 0; count < 99; ++count) place();
    game.takeSounds();
    // The text tab is still open from the loop, so this tap asks for a hundredth text and gets
    // only the sound of the tap. The limit counts per kind: an icon can still be placed.
    game.tap(kFreeItem);
    EXPECT_EQ(studio().texts().stickers().size(), 99);
    EXPECT_THAT(game.takeSounds(), ElementsAre("button_tap_new.mp3"));
    EXPECT_TRUE(place(photoshoot::IconTab).sprite->isVisible());
}

}  // namespace
}  // namespace game
