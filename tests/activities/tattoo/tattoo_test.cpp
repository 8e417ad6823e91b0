/*
 * Plays the tattoo activity from the choice of pose and body through book, spray, cream and
 * machine to the finished trace, and checks steps, pictures and coins. Tests move ahead with
 * playTo or takeMachine, which play on until the studio's state meets a condition, and then act
 * out the moment of interest by hand. Goals are visited in the order in which the activity reaches
 * them. Touches need the waits between them, since a picture that is still sliding or a page that
 * is turning takes no tap.
 */
#include "activities/tattoo/tattoo_view.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/game_test.hpp"

namespace game {
namespace {

using namespace players;
using namespace tattoo;
using Step = tattooView::Step;
using MachineState = tattooView::MachineState;

constexpr Vec2 kLeft{256, 384};
constexpr Vec2 kRight{768, 384};
constexpr Vec2 kToolButton{80, 384};
constexpr Vec2 kCreamHand{105, 100};
constexpr Vec2 kPart{481, 340};
constexpr Vec2 kNextPage{786, 150};
constexpr Vec2 kPreviousPage{175, 150};
constexpr const char* kHint = "Pointing_hand_tattoo.png";

class TattooTest : public GameTest {
protected:
    TattooTest() { game.open(8); }

    static tattooView& studio() { return HeadlessGame::layer<tattooView>(); }
    static Step step() { return studio().currentStep(); }
    static const DotTracer& tracer() { return studio().dotTracer(); }

    void tapAndWait(Vec2 point, double seconds = 1.1) {
        tapAt(game, point);
        game.wait(seconds);
    }
    // Must start on the opening screen. The first tap picks a pair of bodies and the second one of
    // the pair: body 2 is kRight, kRight and body 3 is kLeft, kLeft.
    void openBookAt(const Design& design, int body = 1) {
        tapAndWait(body <= 2 ? kRight : kLeft);
        tapAndWait(body % 2 == 1 ? kLeft : kRight, 2.1);
        tapAndWait(kToolButton);
        tapAndWait(design.coverPosition);
    }
    void turnPages(Vec2 arrow, int count) {
        for (int turn = 0; turn < count; ++turn) tapAndWait(arrow);
    }
    void playTo(Step goal) {
        // A step can begin while the studio is still locked, so both are awaited; otherwise the
        // next touch could come too early.
        playUntil([goal] { return step() == goal && !studio().isLocked(); });
    }
    void takeMachine() {
        playUntil([] { return studio().currentMachineState() == MachineState::InHand; });
    }
    // Dot numbers start at 1, the index at 0. The finger is put 115 units beyond the dot in x and
    // y, because the tracer counts the spot that far from the finger.
    void touchDot(int number) { moveFinger(game, tracer().dots.at(number - 1)->position() + Vec2{115, 115}); }
};

/// Whether there is dark ink within two units of a point.
bool isInked(const Bitmap& screen, Vec2 point) {
    for (int x = -2; x <= 2; ++x) {
        for (int y = -2; y <= 2; ++y) {
            const Pixel pixel = pixelOf(screen, point + Vec2{x, y});
            // A pixel is dark when its strongest channel is below 90: (80, 60, 20) counts, (80,
            // 60, 120) does not.
            if (std::max({pixel[0], pixel[1], pixel[2]}) < 90) return true;
        }
    }
    return false;
}

class TattooOnBodyTest : public TattooTest, public testing::WithParamInterface<int> {};

TEST_P(TattooOnBodyTest, EveryOutlineIsTracedInsideTheScreenAndPassesThroughItsDots) {
    const int body = GetParam();
    game.setCoins(5000);
    for (const Design& design : kDesigns) {
        for (int part = 1; part <= kPartCount; ++part) {
            SCOPED_TRACE(design.outlineOf(part));
            game.open(8);
            openBookAt(design, body);
            ASSERT_TRUE(shows(format("character_body_0%d_tattoo.png", body)));
            turnPages(kNextPage, part - 1);
            // The first part is free and chosen by one tap. Each later one takes one tap to be
            // bought and another to be chosen.
            if (part > 1) tapAndWait(kPart);
            tapAndWait(kPart);
            playUntil([] { return step() == Step::Done; });
            lift(game);
            EXPECT_EQ(spriteOf(design.outlineOf(part)).opacity(), 255);
            // Spreads the parts over the bodies: if there are four, part 5 is looked at on body (5
            // - 1) % 4 + 1 = 1.
            if ((part - 1) % kBodyCount + 1 != body) continue;  // drawing is slow: look at each outline on one body

            game.wait(2.1);  // the praise is over, and the finale has not begun
            const Bitmap screen = HeadlessGame::screen();
            for (const Sprite* dot : tracer().dots) {
                EXPECT_TRUE(isInked(screen, dot->position())) << testing::PrintToString(dot->position());
            }
        }
    }
}
// Range leaves out its end, hence the + 1 for the last body.
INSTANTIATE_TEST_SUITE_P(Bodies, TattooOnBodyTest, testing::Range(1, kBodyCount + 1));

TEST_F(TattooTest, PagesTurnToTheEndAndBackAndAPurchaseStaysMade) {
    const Design& fish = kDesigns[3];
    openBookAt(fish);
    tapAndWait(kNextPage, 0.5);
    tapAndWait(kPart);
    EXPECT_EQ(Total_Coin, kStartingCoins) << "a turning page takes no tap";
    // This tap buys the part without choosing it: the price is gone, but the step stays.
    tapAndWait(kPart, 2);
    EXPECT_EQ(step(), Step::ChoosePart);
    EXPECT_EQ(HeadlessGame::storedCoins(), kStartingCoins - kItemPrice);

    // Five turns lead past the fifth part, and the tap there costs nothing. Turning back then ends
    // at the first part.
    turnPages(kNextPage, 5);
    EXPECT_FALSE(shows(fish.thumbnailOf(5)));
    tapAndWait(kPart);
    turnPages(kPreviousPage, 6);
    EXPECT_TRUE(shows(fish.thumbnailOf(1)));
    // Part 2 was paid for above, so one tap now chooses it and the coins stay as they are.
    turnPages(kNextPage, 1);
    tapAndWait(kPart, 2);
    EXPECT_EQ(Total_Coin, kStartingCoins - kItemPrice);
    playTo(Step::CreamReady);
    EXPECT_TRUE(shows(fish.outlineOf(2)));
}

TEST_F(TattooTest, TooFewCoinsOfferAVideoWhoseRewardBuysThePart) {
    game.setCoins(99);
    openBookAt(kDesigns[0]);
    turnPages(kNextPage, 1);
    // Closing the offer leaves the 99 coins, and the next tap brings it again. The popup has to
    // stand at full size right after the tap, with no time passed.
    for (const char* answer : {kCloseButton, kWatchButton}) {
        game.takeSounds();
        tapAt(game, kPart);
        EXPECT_THAT(game.takeSounds(), IsEmpty());
        EXPECT_EQ(findOne<RewardPopup>().scale(), 1);
        EXPECT_EQ(Total_Coin, 99);
        ASSERT_TRUE(tapPicture(game, answer));
        game.wait(4);
    }
    tapAndWait(kPart, 2);
    EXPECT_EQ(HeadlessGame::storedCoins(), 99 + kVideoPay - kItemPrice);
}

TEST_F(TattooTest, NothingIsTakenWhileItSlidesInEvenAfterALateReward) {
    // The step already waits for the picture while it slides in. A tap after 1.8 seconds must not
    // take it; by 2.1 seconds it is in place and the hint shows. The reward granted first must not
    // cut the slide short.
    const auto expectOutOfReach = [this](const char* picture, Step waiting) {
        game.grantReward();
        game.wait(1.8);
        tapOn(game, spriteOf(picture));
        EXPECT_EQ(step(), waiting);
        game.wait(0.3);
        EXPECT_EQ(spriteOf(picture).position(), kToolButton);
        EXPECT_TRUE(shows(kHint));
    };
    playTo(Step::ChoosePose);
    tapAt(game, kLeft);
    expectOutOfReach("tattoos_selection_button_tattoo.png", Step::OpenBook);
    playTo(Step::ChoosePart);
    tapAt(game, kPart);
    expectOutOfReach("sprey_thumb_tattoo.png", Step::SprayReady);
}

TEST_F(TattooTest, SprayAndCreamEachTake231MovesOnTheirTargetAcrossReleases) {
    struct Job {
        Step ready;
        Vec2 home;
        Step working;
        Step next;
    };
    for (const Job& job : {Job{Step::SprayReady, kToolButton, Step::Spraying, Step::CreamReady},
                           Job{Step::CreamReady, kCreamHand, Step::Creaming, Step::Tracing}}) {
        playTo(job.ready);
        pressAt(game, job.home);
        // These 50 moves are off the target and count for nothing; the next 100 count.
        wiggle(game, {950, 60}, 50);
        wiggle(game, kScreenCenter, 100);
        // Letting go brings the step back to ready but keeps the moves made so far.
        tapAndWait(job.home, 0.6);
        EXPECT_EQ(step(), job.ready);
        EXPECT_TRUE(shows(kHint));
        pressAt(game, job.home);
        // 100 + 130 = 230 moves leave the step unfinished; one more makes 231 and ends it.
        wiggle(game, kScreenCenter, 130);
        EXPECT_EQ(step(), job.working);
        wiggle(game, kScreenCenter, 1);
        EXPECT_EQ(step(), job.next);
    }
}

TEST_F(TattooTest, DotsCountInOrderAndAReleaseStartsTheTraceOver) {
    takeMachine();
    game.wait(0.5);
    // Dot 7 is out of turn and ignored, so only 1 and 2 are reached. The newest dot shows dote_2
    // and the one before it dote_3.
    for (const int number : {1, 7, 2}) touchDot(number);
    EXPECT_EQ(tracer().dotsReached(), 2);
    EXPECT_EQ(tracer().dots[0]->picture(), "dote_3_tattoo.png");
    EXPECT_EQ(tracer().dots[1]->picture(), "dote_2_tattoo.png");

    lift(game);
    game.wait(0.6);
    EXPECT_EQ(tracer().dotsReached(), 0);
    for (const char* dot : {"Dote_1_tattoo.png", "dote_2_tattoo.png", "dote_3_tattoo.png"}) EXPECT_FALSE(shows(dot));
    EXPECT_TRUE(shows(kHint));
    finishActivity(game);
    EXPECT_EQ(HeadlessGame::storedCoins(), kStartingCoins + kActivityPay);
}

TEST_F(TattooTest, TheMachineStaysInHandWhenTakenOnItsWayHome) {
    takeMachine();
    game.move(kScreenCenter);
    pressAt(game, kToolButton);
    game.move(kRight);
    // Gives a return that was not called off the time to finish; it would bring back the thumbnail
    // and the hint.
    game.wait(1);
    ASSERT_TRUE(shows("Tattoo_machine_tattoo.png"));
    EXPECT_EQ(spriteOf("Tattoo_machine_tattoo.png").position(), kRight);
    EXPECT_FALSE(shows("Tattoo_machine_thumb_tattoo.png"));
    EXPECT_FALSE(shows(kHint));
}

TEST_F(TattooTest, ThePayIsOwedFromTheClosingOfTheTraceAndFliesWithTheFinale) {
    playUntil([] { return step() == Step::Done; });
    // The trace is done, but the coins have not moved yet. Leaving for the chooser at this point
    // must still store the pay.
    game.wait(2.4);
    EXPECT_EQ(Total_Coin, kStartingCoins);
    EXPECT_FALSE(shows("next_button.png"));
    game.open("chooser");
    EXPECT_EQ(HeadlessGame::storedCoins(), kStartingCoins + kActivityPay);
}

TEST_F(TattooTest, WhoeverIsShownBlinks) {
    const auto expectBlink = [this](const std::string& name) {
        const std::string lids = name + "_lids_tattoo.png";
        // Blinks come at their own time, so this looks every 0.1 seconds for up to 5 seconds. Once
        // seen, the lids must be gone 0.2 seconds later.
        for (int look = 0; look < 50 && !shows(lids); ++look) game.wait(0.1);
        ASSERT_TRUE(shows(lids)) << lids;
        EXPECT_EQ(centerOf(spriteOf(lids)), centerOf(spriteOf(name + "_tattoo.png")));
        game.wait(0.2);
        EXPECT_FALSE(shows(lids));
    };
    // The left tap after each figure leads to the next one, the same way openBookAt takes to body
    // 3.
    for (const char* name : {"Men", "pose_03", "character_body_03"}) {
        expectBlink(name);
        tapAndWait(kLeft);
    }
}

}  // namespace
}  // namespace game
