/*
 * Plays through the scenes around the activities: title, menu, chooser and loading screen. Each
 * test winds the headless game's clock and touches fixed points, then compares the scene's name,
 * its pictures, and the sounds and ad calls that were recorded. Taking a record empties it, so
 * each list holds only what came since the last take. The chooser and loading tests start from a
 * bare activity registered as numbers 4 and 5, so that arriving there needs no real activity.
 */
#include "engine/widgets/scroll_view.hpp"
#include "shell/chooser_scene.hpp"
#include "shell/loading_scene.hpp"
#include "tests/support/bare_activity.hpp"

namespace game {
namespace {

using TitleTest = GameTest;

TEST_F(TitleTest, RevealsItsPictureInSilenceAndThenOffersPlay) {
    EXPECT_THAT(game.takeAdCalls(), ElementsAre("bannerAdTop"));
    EXPECT_THAT(game.takeLog(), Contains("main: loadApplication"));
    // Neither the back key nor a tap where the play button will be may hurry the title along.
    game.back();
    game.tap({674, 136});
    game.wait(2.5);
    EXPECT_FALSE(shows("Loading_Screen_Portrait_Pic.png"));
    game.wait(5);
    EXPECT_TRUE(shows("Loading_Screen_Portrait_Pic.png"));
    EXPECT_FALSE(shows("Loading_Screen_play_button.png"));
    EXPECT_THAT(game.takeSounds(), IsEmpty());

    // The button is there after 2.5 + 5 + 1.1 = 8.6 s. The first tap misses it, the second starts
    // the game.
    game.wait(1.1);
    game.tap({900, 136});
    game.tap({674, 136});
    EXPECT_EQ(HeadlessGame::sceneName(), "mainScreen");
    EXPECT_THAT(game.takeAdCalls(), ElementsAre("moreApps", "ShowAlertAD", "showIconAd(0, 768, 0, 0)"));
    EXPECT_THAT(game.takeSounds(), Contains("new_bg_toch.mp3"));
}

class MenuTest : public GameTest {
protected:
    MenuTest() : GameTest({.frameSize = {1920, 1080}}) {}
};

TEST_F(MenuTest, PlacesTheIconAdOnlyUnderABannerOfTwentyOnePixels) {
    const struct {
        bool isLoaded;
        int banner;
        const char* call;
    } cases[] = {{false, 150, "showIconAd(0, 1080, 0, 0)"},
                 {true, 20, "showIconAd(0, 1080, 0, 0)"},
                 {true, 21, "showIconAd(1668, 863, 187, 140)"},
                 {true, 150, "showIconAd(1668, 881, 187, 140)"}};
    // Without a loaded ad, or with a banner of 20 pixels, the ad gets an empty size at the lower
    // edge of the frame, and its frame picture stays hidden.
    for (const auto& [isLoaded, banner, call] : cases) {
        game.ads().hasIconAd = isLoaded;
        game.ads().bannerHeight = banner;
        game.open("menu");
        EXPECT_EQ(game.takeAdCalls().back(), call);
        EXPECT_EQ(shows("Ad_icon.png"), isLoaded && banner > 20);
    }
}

TEST_F(MenuTest, TheGirlWearsOneOutfitAndAnyKeyQuits) {
    game.open("menu");
    std::vector<std::string> worn;
    for (const Skeleton::Slot& slot : findOne<Skeleton>().slots()) {
        // Clothing is told by a digit at the end of the slot's name, apart from the hands, and a
        // slot with no alpha is not worn. The count of six together with the superset check rules
        // out a second outfit on top of the first.
        const bool isClothing = std::isdigit(slot.name.back()) && slot.name.find("hand") == std::string::npos;
        if (isClothing && slot.color.a > 0) worn.push_back(slot.name);
    }
    EXPECT_THAT(worn, testing::IsSupersetOf({"Top_1", "Goggles_1", "r_Pent_1", "l_pent_1", "l_Shoes_9", "r_Shoes_9"}));
    EXPECT_EQ(worn.size(), 6U);

    director().input().releaseKey(Key::Other);
    game.wait(0.1);
    EXPECT_TRUE(director().isQuitting());

    // It is the host that ends the program, so a replay that goes on must not find the game frozen.
    game.open("chooser");
    game.back();
    EXPECT_EQ(HeadlessGame::sceneName(), "mainScreen");
}

TEST_F(MenuTest, ALateBannerSquashesOnceTouchesFollowAndTheMusicIsKeptAlive) {
    game.open("menu");
    game.ads().bannerHeight = 270;
    audio::stopMusic();
    game.wait(1);
    EXPECT_TRUE(audio::isMusicPlaying());
    game.ads().bannerHeight = 50;
    // The first banner takes 270 of 1080 pixels, a quarter, which leaves 768 * 0.75 = 576 units.
    // The later banner of 50 pixels must not change that again.
    game.wait(3);
    EXPECT_EQ(HeadlessGame::layer().box().min, Vec2(0, 0));
    EXPECT_EQ(HeadlessGame::layer().box().max, Vec2(1024, 576));

    game.takeAdCalls();
    game.tap({54, 706});
    EXPECT_THAT(game.takeAdCalls(), IsEmpty());
    // The button drawn at a height of 706 is now seen at 529.5, and only a touch there may reach
    // it.
    game.tap({54, 706 * 0.75f});
    EXPECT_THAT(game.takeAdCalls(), ElementsAre("moreApps"));
}

class ChooserTest : public BareActivityTest {
protected:
    // The base class has already emptied the records, so the ad calls seen by a test begin with
    // the opening of the chooser.
    ChooserTest() { game.open("chooser"); }
    static Vec2 placeOf(int activity) {
        return players::centerOf(HeadlessGame::layer<level_screen>().buttonOf(activity));
    }
};

TEST_F(ChooserTest, PansToTheEndAndBackToTheMiddle) {
    EXPECT_THAT(game.takeAdCalls(), ElementsAre("showIconAd(0, 768, 0, 0)", "rectangleBannerHide", "bannerAdTop"));
    // Each wait follows the one before, so the checks fall at 0.4, 2.0, 3.9, 5.5 and 10.5 s.
    for (const auto& [seconds, percent] : {std::pair{0.4, 0}, {1.6, 50}, {1.9, 100}, {1.6, 75}, {5.0, 50}}) {
        game.wait(seconds);
        EXPECT_NEAR(findOne<ScrollView>().percent(), percent, 1);
    }
}

TEST_F(ChooserTest, OnlyAMoveLetsASecondPickReplaceThePendingOne) {
    game.wait(7.5);
    game.tap(placeOf(10));
    game.tap(placeOf(9));
    EXPECT_EQ(LEVELNO, 10);
    // A slip of two units is enough to make this a new pick. Only 4 and 5 are bare activities
    // here, so the scene's name below proves that 5 has replaced 10. The two clicks belong to 10
    // and 5, while the refused 9 is silent.
    game.down(placeOf(5));
    game.move(placeOf(5) + Vec2{2, 0});
    game.up();
    game.wait(0.7);
    EXPECT_EQ(HeadlessGame::sceneName(), "level_screen");
    game.wait(0.05);
    EXPECT_EQ(HeadlessGame::sceneName(), "BareActivity");
    EXPECT_THAT(game.takeSounds(), ElementsAre("bottom_icon_click.mp3", "bottom_icon_click.mp3"));
}

TEST_F(ChooserTest, GoingBackDropsAPendingPick) {
    game.tap(placeOf(1));
    game.back();
    // A pick takes effect within about 0.75 s, so by now a pending one would have changed the
    // scene.
    game.wait(2.5);
    EXPECT_EQ(HeadlessGame::sceneName(), "mainScreen");
    game.tap({630, 385});
    game.down({50, 710});
    EXPECT_EQ(HeadlessGame::sceneName(), "mainScreen");
}

using LoadingTest = BareActivityTest;

TEST_F(LoadingTest, NextAtRestLeadsThroughTheBarToTheFollowingActivity) {
    activity().panel->Next_Btn->setPosition({500, 300});
    activity().panel->Next_Btn->run(delay(0.5f));
    // The button is still running an action, so the tap is refused and the level number stays 4.
    game.tap({500, 300});
    EXPECT_EQ(LEVELNO, 4);
    game.wait(0.5);
    game.down({500, 300});
    EXPECT_THAT(game.takeAdCalls(), ElementsAre("hideBanner", "showIconAd(0, 768, 0, 0)", "showRectangleBanner(4)"));

    // The checks fall at 0.55, 0.6, 3.0 and 5.55 s. From 2% to 50% takes 2.4 s, which is 20% a
    // second, so the bar is full by 5.5 s. A moving bar pads its number to three places, unlike
    // the first "0%".
    for (const auto& [seconds, text] : {std::pair{0.55, "0%"}, {0.05, "  2%"}, {2.4, " 50%"}, {2.55, "100%"}}) {
        game.wait(seconds);
        EXPECT_EQ(HeadlessGame::layer<LoadingScreen>().bar().label().text(), text);
    }
    game.back();
    game.wait(2 * HeadlessGame::kFrame);
    EXPECT_EQ(HeadlessGame::sceneName(), "BareActivity");
    EXPECT_EQ(LEVELNO, 5);
    EXPECT_THAT(game.takeAdCalls(), ElementsAre("rectangleBannerHide", "bannerAdTop", "interstitialAd", "bannerAdTop"));
}

}  // namespace
}  // namespace game
