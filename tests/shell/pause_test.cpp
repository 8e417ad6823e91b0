/*
 * Checks what the pause dialog holds back while it is open and what it gives back when it closes.
 * The tests drive a headless game in a bare activity, whose counters of touches, moves and ends
 * show which input got past the dialog. The level button or the back key opens it, No resumes the
 * activity and Yes leaves for the chooser. Whether a pause is over is read from `open_check`, the
 * director and the sound board.
 */
#include "activities/common/pointing_hand.hpp"
#include "engine/application.hpp"
#include "shell/pause_dialog.hpp"
#include "tests/support/bare_activity.hpp"

namespace game {
namespace {

constexpr Vec2 kYes{950, 600};
constexpr Vec2 kNo{950, 450};
constexpr Vec2 kMore{950, 300};

using PauseTest = BareActivityTest;

TEST_F(PauseTest, HoldsTimeSoundAndTouchesUntilNo) {
    audio::loop("dryer.mp3");
    activity().panel->Coin_Plus({0, 0}, 10);
    activity().panel->Next_Btn->setPosition({260, 700});
    game.tap(BareActivity::kLevelButton);
    EXPECT_THAT(game.takeAdCalls(), ElementsAre("showIconAd(0, 768, 0, 0)", "hideBanner", "showRectangleBanner(4)"));

    const int touches = activity().touches;
    // This point lies on the Next button, so a touch that got through would leave the activity.
    // The More button belongs to the dialog and still answers, which gives the `moreApps` in the
    // next list.
    game.tap({260, 700});
    game.tap(kMore);
    game.back();
    Application::current().enterBackground();
    Application::current().enterForeground();
    game.wait(3);
    EXPECT_EQ(activity().touches, touches);
    EXPECT_EQ(Total_Coin, 500);
    EXPECT_EQ(findAll<Exit_PopUp_Ad_View>().size(), 1U);
    EXPECT_THAT(soundBoard().soundingLoops(), IsEmpty());
    EXPECT_EQ(soundBoard().music(), SoundBoard::Music::Paused);

    game.tap(kNo);
    // The coins that were held in the air land only now: 500 + 100 = 600.
    game.wait(2);
    EXPECT_THAT(game.takeAdCalls(), ElementsAre("moreApps", "rectangleBannerHide", "bannerAdTop"));
    EXPECT_EQ(Total_Coin, 600);
    EXPECT_THAT(soundBoard().soundingLoops(), ElementsAre("dryer.mp3"));
    game.tap(kYes);
    EXPECT_EQ(activity().touches, touches + 1);
}

TEST_F(PauseTest, AFingerThatIsDownWhenTheDialogOpensLetsGoOfWhatItDragged) {
    game.down({500, 300});
    game.move({520, 300});
    game.back();
    EXPECT_EQ(activity().ends, 1);
    // The drag has already been ended by the dialog, so the real lift of the finger must not count
    // as a second end.
    const int moves = activity().moves;
    game.move({540, 300});
    game.up();
    EXPECT_EQ(activity().moves, moves);
    EXPECT_EQ(activity().ends, 1);
    EXPECT_EQ(open_check, 1);
}

TEST_F(PauseTest, YesLeavesForARunningChooserAndALateRewardIsDropped) {
    audio::loop("dryer.mp3");
    game.back();
    game.down(kYes);
    game.grantReward();
    game.up();
    EXPECT_EQ(HeadlessGame::sceneName(), "level_screen");
    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(open_check, 0);
    EXPECT_EQ(Total_Coin, 500);
    EXPECT_THAT(soundBoard().soundingLoops(), IsEmpty());
    EXPECT_EQ(soundBoard().music(), SoundBoard::Music::Playing);
}

TEST_F(PauseTest, TheBackKeyIsArmedLateAndIgnoresRepeats) {
    game.open(5);
    const auto opensAfter = [&](double seconds) {
        game.wait(seconds);
        game.back();
        const bool isOpen = open_check == 1;
        game.tap(kNo);
        return isOpen;
    };
    // The waits add up, because an ignored press does not start the delay anew: 1.3 + 0.2 s after
    // the scene opened, and 1.8 + 0.2 s after No closed the dialog.
    EXPECT_FALSE(opensAfter(1.3));
    EXPECT_TRUE(opensAfter(0.2));
    EXPECT_FALSE(opensAfter(1.8));
    EXPECT_TRUE(opensAfter(0.2));
}

TEST_F(PauseTest, TheDialogTopsTheRewardPopupAndTheHintHand) {
    PointingHand* hand = activity().add(std::make_unique<PointingHand>());
    hand->handHide();
    hand->handJump(kNo);
    activity().popup->open();
    game.wait(1);
    game.back();
    // The last sprite on screen is the one drawn on top.
    EXPECT_EQ(HeadlessGame::spritesOnScreen().back()->picture(), "More_button_ui.png");
    game.tap(kNo);
    EXPECT_FALSE(director().isPaused());
    EXPECT_TRUE(activity().popup->isOpen());
}

TEST_F(PauseTest, ASceneThatIsLeftInTheSameTouchTakesItsPauseAlong) {
    Exit_PopUp_Ad_View::pauseGame();
    game.open("menu");
    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(open_check, 0);
}

}  // namespace
}  // namespace game
