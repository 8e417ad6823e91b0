/*
 * Plays the barber activity in a headless game and checks its stages, slot opacities, sound loops
 * and stored coins. The fixture opens activity 1, playTo lets the automatic player work forward to
 * a stage, and the test then takes over the finger with wiggles, taps and timed waits. Tools make
 * their progress per move and not per second, so move counts are exact, while flights, trays and
 * the clock are passed by waiting.
 */
#include "activities/salon/barber/barber.hpp"

#include <algorithm>

#include "tests/support/game_test.hpp"

namespace game {
namespace {

using barber::Stage;
using namespace players;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

// Screen units with y growing upwards: the page-up button at 685 lies above the page-down button
// at 92.
constexpr Vec2 kOnBeard{515, 140};
constexpr Vec2 kOffTheMan{950, 700};
constexpr Vec2 kDone{832, 63};
constexpr Vec2 kPageDown{942, 92};
constexpr Vec2 kPageUp{942, 685};

class BarberTest : public GameTest {
protected:
    BarberTest() { game.open(1); }

    static const BeardView& scene() { return HeadlessGame::layer<BeardView>(); }
    static float alpha(const char* slot) { return findOne<Skeleton>().slotAlpha(slot); }
    static const Sprite& hand() { return findOne<Hand_Indication>().hand(); }

    /// The slots that are not clear, but for those that the game never changes.
    static std::vector<std::string> worn() {
        std::vector<std::string> names;
        for (const Skeleton::Slot& slot : findOne<Skeleton>().slots()) {
            const std::string& name = slot.name;
            const bool isFixed = name == "head" || name == "shoulders" || name == "brows" || name == "eyelids";
            // Any alpha above zero counts as worn, so a slot that a tool has half removed is still
            // listed.
            if (slot.color.a != 0 && !isFixed) names.push_back(name);
        }
        return names;
    }

    // With a tool in hand the lock is ignored. At other steps this waits for the lock to open, or
    // the next tap would fall on deaf buttons.
    void playTo(Stage step) {
        playUntil(
            [step] { return scene().currentStep() == step && (barber::isToolInHand(step) || !scene().isLocked()); });
    }
    // Empties the game's record of sounds, so a second call counts just what was played in
    // between.
    long timesPlayed(const std::string& sound) { return std::ranges::count(game.takeSounds(), sound); }
};

TEST_F(BarberTest, OpensWithAnInterstitialButNoBanner) {
    // The constructor has already opened the activity once. Its ad calls are dropped here, so that
    // the list below belongs to the second opening alone.
    game.takeAdCalls();
    game.open(1);
    const std::vector<std::string> calls = game.takeAdCalls();
    EXPECT_THAT(calls, Contains("interstitialAd"));
    EXPECT_THAT(calls, Not(Contains("bannerAdTop")));
}

TEST_F(BarberTest, EachToolChangesHisLooks) {
    const std::vector<std::pair<Stage, std::vector<std::string>>> looks{
        {Stage::PickCream, {"skin_dark_part", "comb_hair", "Trimmer_hair", "scissor_beard_hair"}},
        {Stage::PickComb, {"comb_hair", "Trimmer_hair", "scissor_beard_hair"}},
        {Stage::PickTrimmer, {"Trimmer_hair", "scissor_beard_hair"}},
        {Stage::PickScissors, {"scissor_beard_hair"}},
        {Stage::PickFoam, {}},
        {Stage::PickDryer, {"bead_wash_and_dryer"}},
        {Stage::PickStraightener, {"statner_beard"}},
        {Stage::OpenBeards, {}},
    };
    // The pair is copied because its slots are extended below, and the table itself is const. The
    // stages must stand in playing order, as playTo goes forward.
    for (auto [step, slots] : looks) {
        SCOPED_TRACE(static_cast<int>(step));
        playTo(step);
        // These three are worn at every stage of the table: no tool touches them, and the first
        // style pick comes later.
        slots.insert(slots.end(), {"Beard_style_00", "hair_01", "Hair_Back_side_09"});
        EXPECT_THAT(worn(), UnorderedElementsAreArray(slots));
        EXPECT_THAT(soundBoard().soundingLoops(), IsEmpty());
        game.wait(1);
        EXPECT_TRUE(hand().isRunningActions()) << "a hint shows the next step";
    }
}

TEST_F(BarberTest, TheMaskStaysOnAndTheSceneLockedUntilTheClockHasGone) {
    playTo(Stage::Cream);
    while (scene().currentStep() == Stage::Cream) wiggle(game, kScreenCenter, 1);

    // The clock is still there 8.7 seconds after the last cream move and gone at 9.5, so the two
    // waits enclose its end.
    game.wait(8.7);
    EXPECT_TRUE(shows("BVL_clock.png"));
    EXPECT_EQ(alpha("Black_mask"), 1);
    // The awaited button is already the comb's, but a tap must not take it while the lock holds.
    tapOn(game, scene().awaited());
    EXPECT_EQ(scene().currentStep(), Stage::PickComb);

    game.wait(0.8);
    EXPECT_FALSE(shows("BVL_clock.png"));
    EXPECT_FALSE(shows("BVL_cream_use.png"));
    EXPECT_EQ(alpha("Black_mask"), 0);
    EXPECT_FALSE(scene().isLocked());
}

TEST_F(BarberTest, OnlyHittingMovesCountAndTheirSoundIsThrottled) {
    playTo(Stage::Comb);
    wiggle(game, kOffTheMan, 10);
    EXPECT_EQ(alpha("comb_hair"), 1);
    EXPECT_TRUE(shows("arrow.png"));

    // Each hitting move takes 0.01 off the alpha, so 70 moves leave 1 - 0.7 = 0.3. The ten moves
    // beside him must not have counted, and 70 moves give three sounds, not seventy.
    wiggle(game, kOnBeard, 70);
    EXPECT_NEAR(alpha("comb_hair"), 0.3, 1e-4);
    EXPECT_EQ(timesPlayed("comb.mp3"), 3);
    EXPECT_FALSE(shows("arrow.png"));
}

TEST_F(BarberTest, AToolThatIsLetGoFallsSilentFliesHomeAndKeepsItsProgress) {
    struct Case {
        Stage step;
        const char* loop;
        const char* slot;
        const char* icon;
    };
    for (const Case& tool : {Case{Stage::Trimmer, "trimmer_sd.mp3", "Trimmer_hair", "BVL_thumb_item_3.png"},
                             Case{Stage::Dryer, "dryer.mp3", "bead_wash_and_dryer", "BVL_thumb_item_7.png"}}) {
        SCOPED_TRACE(tool.loop);
        playTo(tool.step);
        // Forty moves at 0.01 each bring the slot from 1 to 0.6. The same value is expected after
        // the flight, which shows that letting go loses no progress.
        wiggle(game, kOnBeard + Vec2{80, 0}, 40);
        EXPECT_THAT(soundBoard().soundingLoops(), ElementsAre(tool.loop));
        EXPECT_FALSE(shows(tool.icon));

        game.up();
        tapOn(game, scene().awaited());
        // Letting go puts the stage back to the picking step at once, before the tool has landed.
        // The tap in between must not move it on again.
        EXPECT_EQ(scene().currentStep(), preceding(tool.step)) << "it cannot be taken during its flight";
        EXPECT_THAT(soundBoard().soundingLoops(), IsEmpty());

        game.wait(0.5);
        EXPECT_TRUE(shows(tool.icon));
        EXPECT_FALSE(scene().isLocked());
        EXPECT_NEAR(alpha(tool.slot), 0.6, 1e-4);
    }
}

TEST_F(BarberTest, FoamFillsAndRinsesPatchByPatch) {
    constexpr Vec2 kAtFirstPatchOnly{800, 170};
    const auto opacities = [] {
        const auto& foam = scene().foam();
        return std::array{foam[0]->opacity(), foam[1]->opacity(), foam[2]->opacity()};
    };
    playTo(Stage::Foam);
    // A move adds 2 to the opacity: 113 moves give 226, and 20 more would give 266 but stop at
    // 255. The other patches stay at 0 because the finger never reaches them.
    wiggle(game, kAtFirstPatchOnly, 113);
    EXPECT_THAT(opacities(), ElementsAre(226, 0, 0));
    wiggle(game, kAtFirstPatchOnly, 20);
    EXPECT_THAT(opacities(), ElementsAre(255, 0, 0));

    playTo(Stage::Water);
    // Rinsing runs the same sum backwards: 255 - 226 = 29, and the next 20 moves stop at 0 instead
    // of going below. One clean patch does not end the step while the other two are full.
    wiggle(game, kAtFirstPatchOnly, 113);
    EXPECT_THAT(opacities(), ElementsAre(29, 255, 255));
    wiggle(game, kAtFirstPatchOnly, 20);
    EXPECT_THAT(opacities(), ElementsAre(0, 255, 255));
    EXPECT_EQ(scene().currentStep(), Stage::Water);
}

TEST_F(BarberTest, TheFirstButtonTappedOnItsWayInGetsNoHintAfterwards) {
    game.wait(1.2);
    tapOn(game, scene().awaited());
    ASSERT_EQ(scene().currentStep(), Stage::PickCream);
    // Long enough for a hint left over from the first button to show up, if the tap had not
    // cancelled it.
    game.wait(0.6);
    EXPECT_EQ(hand().opacity(), 0);
}

TEST_F(BarberTest, TheCreamCannotBeSnatchedFromATrayThatIsStillComing) {
    game.wait(1.2);
    tapOn(game, scene().awaited());
    while (centerOf(scene().awaited()).x > 1000) game.wait(0.01);
    // The press is aimed at where the button is at this moment, so it is refused because the tray
    // is moving and not because the finger missed.
    pressAt(game, centerOf(scene().awaited()));
    EXPECT_EQ(scene().currentStep(), Stage::PickCream);
}

TEST_F(BarberTest, PicksReplaceOneAnotherAndDoneNeedsOne) {
    const auto turnPage = [this](Vec2 button) {
        tapAt(game, button);
        game.wait(0.5);
    };
    playTo(Stage::Beards);
    // Nothing has been picked yet, so Done must leave the stage as it is.
    tapAt(game, kDone);
    EXPECT_EQ(scene().currentStep(), Stage::Beards);
    tapPicture(game, "BVL_thumb_beard_03.png");
    turnPage(kPageDown);
    // The page in the middle is showing: beard 03 has left it and beard 010 has not come in yet.
    EXPECT_FALSE(shows("BVL_thumb_beard_03.png"));
    EXPECT_FALSE(shows("BVL_thumb_beard_010.png"));
    tapPicture(game, "BVL_thumb_beard_09.png");
    EXPECT_THAT(worn(), UnorderedElementsAre("beard_Style_09", "hair_01", "Hair_Back_side_09"));

    playTo(Stage::Haircuts);
    turnPage(kPageDown);
    tapPicture(game, "BVL_thumb_hair_06.png");
    // One haircut can fill several slots. Number 06 sets four and clears both slots of the first
    // hair, and number 08, picked next, must clear all four again.
    EXPECT_THAT(worn(), UnorderedElementsAre("beard_Style_09", "hair_06", "hair_06_01", "hair_06_02", "hair_06_03"));
    tapPicture(game, "BVL_thumb_hair_08.png");

    playTo(Stage::Earrings);
    turnPage(kPageDown);
    EXPECT_FALSE(shows("BVL_thumb_earring_09.png"));
    tapPicture(game, "BVL_thumb_earring_08.png");
    turnPage(kPageUp);
    tapPicture(game, "BVL_thumb_earring_01.png");
    // Earring 08 from the lower page has given way to 01, while the beard and the hair of the
    // earlier stages are kept.
    EXPECT_THAT(worn(), UnorderedElementsAre("beard_Style_09", "hair_08", "hair_08_01", "01_earring"));
}

TEST_F(BarberTest, PaysOnceHoweverOftenDoneIsTapped) {
    playUntil([] { return scene().currentStep() == Stage::Finished; });
    // The taps run on well past the first one that pays, so a second payment would show in the
    // stored coins.
    for (int tap = 0; tap < 150; ++tap) tapAt(game, kDone);
    EXPECT_EQ(HeadlessGame::storedCoins(), kStartingCoins + kActivityPay);
    EXPECT_TRUE(shows(kNextButton));
}

}  // namespace
}  // namespace game
