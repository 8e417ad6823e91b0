/*
 * Plays the hair salon in a headless game and checks how tools, lock, hints, sounds and colours
 * behave. The fixture opens activity 6, playTo brings the game to an unlocked stage, and the
 * helpers then press a button, rub the hair move by move and let go. A press on a tool's button
 * moves the stage from taking to working, and enough moves on the hair move it on again. Tests
 * rely on that change to count moves, and on waits for flights and locks.
 */
#include "activities/salon/hair_salon/hair_salon.hpp"

#include "tests/support/game_test.hpp"

namespace game {
namespace {

using namespace players;
using Stage = HairSalon::Stage;

constexpr Vec2 kTopButton{82, 518};
constexpr Vec2 kMiddleButton{82, 336};
constexpr Vec2 kBottomButton{82, 160};
constexpr Vec2 kOnTheHair{560, 400};
constexpr Vec2 kOffTheHair{980, 400};
constexpr Vec2 kFirstColour{64, 542};
constexpr Vec2 kFifthColour{64, 97};
constexpr Vec2 kFinalDone{260, 670};

class HairSalonTest : public GameTest {
protected:
    HairSalonTest() { game.open(6); }

    static HairSalon& salon() { return HeadlessGame::layer<HairSalon>(); }
    static int opacityOf(const std::string& picture) { return spriteOf(picture).opacity(); }
    static bool isHinting() { return findOne<Hand_Indication>().hand().isRunningActions(); }
    // The stencil holds the strokes of a colour that is being painted. It is empty before the
    // first stroke and again once the colour is finished.
    static bool isPainted() { return !findOne<ClipNode>().stencil().isEmpty(); }

    void playTo(Stage step) {
        // Lets the opening run for a while before the automatic player begins to act.
        game.wait(1.2);
        playUntil([step] { return salon().currentStep() == step && !salon().isLocked(); });
    }
    void rub(int moves, Vec2 spot = kOnTheHair) {
        // Alternates between the spot and a point 10 to its right, so that each move really
        // changes the finger's position.
        for (int move = 0; move < moves; ++move) game.move(game.finger() == spot ? spot + Vec2{10, 0} : spot);
    }
    void letGo() {
        game.up();
        // Gives the tool time to fly home, after which its button can be pressed again.
        game.wait(0.7);
    }
    /// Takes what lies at `button`, and counts the moves until it has done its work.
    int movesToFinish(Vec2 button) {
        pressAt(game, button);
        // Read after the press, so it is the working stage. If the press took nothing, the stage
        // never changes and the result is the limit of 300, which no expected count equals.
        const Stage working = salon().currentStep();
        int moves = 0;
        for (; salon().currentStep() == working && moves < 300; ++moves) rub(1);
        letGo();
        return moves;
    }
};

TEST_F(HairSalonTest, EachToolTakesItsMovesAndLeavesItsMarkOnTheHair) {
    struct Work {
        Stage step;
        Vec2 button;
        int moves;
        const char* comes;
        const char* goes;
    };
    // The shampoo is missing from the course because it pumps without rubbing; playTo plays
    // through it on the way to the shower. In most rows the picture that goes is the one that an
    // earlier tool brought.
    const std::vector<Work> course{
        {Stage::TakeSpray, kTopButton, 245, "HairSalonCutting_hair.png", "HairSalonhair_for_normal.png"},
        {Stage::TakeScissors, kMiddleButton, 95, "HairSalonhair_for_normal.png", "HairSalonCutting_hair.png"},
        {Stage::TakeTube, kBottomButton, 245, "HairSalonTyub_hair1.png", "HairSalonwater_use2.png"},
        {Stage::TakeShower, kMiddleButton, 245, "HairSalonhair_for_shower.png", "HairSalonliquid_shampoo.png"},
        {Stage::TakeDryer, kBottomButton, 245, "HairSalonDryer_Hair.png", "HairSalonhair_for_shower.png"},
        {Stage::TakeComb, kMiddleButton, 245, "HairSalonComb_hair.png", "HairSalonDryer_Hair.png"},
    };
    for (const Work& work : course) {
        SCOPED_TRACE(work.comes);
        playTo(work.step);
        EXPECT_TRUE(isHinting());
        EXPECT_TRUE(shows(work.goes));

        EXPECT_EQ(movesToFinish(work.button), work.moves);

        // The work may end just before the new picture is fully opaque, so 245 of 255 is enough,
        // while the old picture must be gone.
        EXPECT_GE(opacityOf(work.comes), 245);
        EXPECT_FALSE(shows(work.goes));
        EXPECT_THAT(soundBoard().soundingLoops(), IsEmpty());
    }
}

TEST_F(HairSalonTest, TheGirlBlinksBrieflyAgainAndAgain) {
    int blinks = 0;
    // 140 steps of 0.1 seconds and four blinks of 0.2 more make 14.8 seconds in all. The extra
    // wait proves that a blink is short and keeps one blink from being counted twice.
    for (int moment = 0; moment < 140; ++moment) {
        game.wait(0.1);
        if (!shows("HairSalonCharecter_blink.png")) continue;
        ++blinks;
        EXPECT_EQ(centerOf(spriteOf("HairSalonCharecter_blink.png")), Vec2(512, 346));
        game.wait(0.2);
        EXPECT_FALSE(shows("HairSalonCharecter_blink.png"));
    }
    EXPECT_EQ(blinks, 4);
}

TEST_F(HairSalonTest, AToolWorksOnlyInItsTurnAndOnTheHairAndGoesOnWhereItStopped) {
    playTo(Stage::TakeScissors);
    // The bottom button belongs to another tool, whose turn has not come.
    tapAt(game, kBottomButton);
    EXPECT_EQ(salon().currentStep(), Stage::TakeScissors);

    pressAt(game, kMiddleButton);
    // A hundred moves would be enough to finish the cut, which takes 95, but beside the hair they
    // count for nothing and make no sound.
    rub(100, kOffTheHair);
    EXPECT_THAT(soundBoard().soundingLoops(), IsEmpty());
    rub(50);
    // Once started, the loop goes on while the finger strays from the hair, and it stops when the
    // tool is let go.
    rub(5, kOffTheHair);
    EXPECT_THAT(soundBoard().soundingLoops(), ElementsAre("A_Scissor_Loop.mp3"));
    letGo();

    EXPECT_THAT(soundBoard().soundingLoops(), IsEmpty());
    EXPECT_TRUE(shows("HairSalonScissor_thumb.png"));
    EXPECT_TRUE(isHinting());
    // Of the 95 moves that the scissors need, 50 were made before letting go, so 45 are left. The
    // moves beside the hair are not among them.
    EXPECT_EQ(movesToFinish(kMiddleButton), 45);
}

TEST_F(HairSalonTest, TheSprayTakenBeforeItsHintLeavesNoHintBehindAndNoOpenLock) {
    game.wait(0.6);
    // The button is pressed at 0.6 seconds, before its hint has started. The hint must then not
    // appear during the spraying.
    pressAt(game, kTopButton);
    game.wait(1);
    EXPECT_EQ(salon().currentStep(), Stage::Spraying);
    EXPECT_FALSE(isHinting());

    rub(245);
    // No wait lies between the last spray move and this tap, so the scene is still locked and the
    // scissors must stay on their button.
    tapAt(game, kMiddleButton);
    EXPECT_TRUE(shows("HairSalonScissor_thumb.png"));
}

TEST_F(HairSalonTest, TheShampooPumpsByItselfTheShowerStaysLowAndTheDryerBlowsAtOnce) {
    playTo(Stage::TakeShampoo);
    pressAt(game, kTopButton);
    // Drops the sounds made so far, so that the list below holds just the three pumps.
    game.takeSounds();
    game.move({590, 540});
    game.up();
    game.wait(6.4);
    // The pumps need no further touch. The lock is still held at 6.4 seconds and open at 6.7, when
    // the shower can be taken.
    EXPECT_TRUE(salon().isLocked());
    EXPECT_THAT(game.takeSounds(), ElementsAre("Kemfo_drop.mp3", "Kemfo_drop.mp3", "Kemfo_drop.mp3"));
    game.wait(0.3);

    pressAt(game, kMiddleButton);
    game.move({600, 700});
    // The shower follows the finger sideways, but its height stops at 483 although the finger is
    // at 700.
    EXPECT_EQ(spriteOf("HairSalonshower_use.png").position(), Vec2(600, 483));

    playTo(Stage::TakeDryer);
    pressAt(game, kBottomButton);
    // No move has been made yet: the dryer sounds from the press, unlike the scissors, which wait
    // for the hair.
    EXPECT_THAT(soundBoard().soundingLoops(), ElementsAre("dryer.mp3"));
}

TEST_F(HairSalonTest, ABoughtColourIsPaintedInRegisterOnTheLastStylePicked) {
    playTo(Stage::PickStyle);
    // All five styles are tapped in turn, and the last tap, at 518, decides.
    for (const float x : {161.f, 870.f, 691.f, 338.f, 518.f}) tapAt(game, {x, 82});
    EXPECT_EQ(spriteOf("HairSalonHair_Color3_use_.png").position(), Vec2(517, 384));
    playTo(Stage::PickColour);

    // Thirty below the badge is still near the locked colour, yet it must neither buy nor lock
    // anything.
    tapAt(game, kFifthColour - Vec2{0, 30});
    EXPECT_FALSE(salon().isLocked()) << "only the badge of a locked colour answers";
    tapAt(game, kFifthColour);
    game.wait(2);
    EXPECT_EQ(HeadlessGame::storedCoins(), kStartingCoins - kItemPrice);

    pressAt(game, kFifthColour);
    rub(20);
    letGo();
    EXPECT_TRUE(isPainted());
    // The coloured picture must lie exactly over the plain one at (517, 384), or the painted part
    // would be shifted against the rest of the hair.
    EXPECT_EQ(spriteOf("HairSalonHair_Color3_use5.png").position(), Vec2(517, 384));
    EXPECT_FALSE(shows(kDoneButton));

    EXPECT_EQ(movesToFinish(kFifthColour), 100);
    // When the colour is finished the stencil is cleared and the plain picture hidden, so the
    // coloured one stands alone. Done appears only now, not after the partial painting above.
    EXPECT_FALSE(isPainted());
    EXPECT_FALSE(shows("HairSalonHair_Color3_use_.png"));
    EXPECT_TRUE(shows(kDoneButton));
}

TEST_F(HairSalonTest, AVideoWithoutARewardLeavesTheSalonPlayable) {
    playTo(Stage::PickColour);
    // 99 coins do not pay for the colour, so the tap leads to the offer of a video instead of a
    // purchase.
    game.setCoins(99);
    game.setRewardsGranted(false);
    tapAt(game, kFifthColour);
    ASSERT_TRUE(tapPicture(game, kWatchButton));
    game.wait(2);

    EXPECT_EQ(Total_Coin, 99);
    // The closed popup must have released the lock, so that a colour that needs no buying can
    // still be used.
    pressAt(game, kFirstColour);
    EXPECT_EQ(salon().currentStep(), Stage::Painting);
}

TEST_F(HairSalonTest, NoColourCanBeCaughtAfterTheFinalDone) {
    playTo(Stage::PickColour);
    movesToFinish(kFirstColour);
    tapAt(game, kFinalDone);
    // Presses straight after Done, near the left edge instead of at the button's resting place,
    // 64, to try for a colour that is sliding out.
    pressAt(game, {5, kFirstColour.y});
    EXPECT_EQ(salon().currentStep(), Stage::PickColour);

    game.wait(2);
    EXPECT_EQ(HeadlessGame::storedCoins(), kStartingCoins + kActivityPay);
    EXPECT_FALSE(shows("HairSalonButton1.png"));
}

}  // namespace
}  // namespace game
