/*
 * Plays the garment studio through touches and timed waits on a headless game, and checks what is
 * on screen, on the model and in the purse. The path runs from picking a design through tracing
 * its dots, rubbing the sketch and cutting to decorating, and ends in a show where a skeleton
 * wears the result. playTo carries a test forward to the stage it is about, and the test's own
 * touches take over from there. The waits are part of the checks, since several tests touch while
 * something is still moving or locked.
 */
#include "activities/fashion/garment/fashion_design.hpp"
#include "tests/support/game_test.hpp"

namespace game {
namespace {

using namespace players;
using Mode = FashionDesign::Mode;
using garment::Category;
using garment::Design;
using Stage = Design::Stage;
using testing::UnorderedElementsAreArray;

constexpr Vec2 kPencilButton{971, 536};
constexpr Vec2 kRedPencilButton{971, 410};
constexpr Vec2 kScissorsButton{971, 289};
constexpr Vec2 kColourTab{971, 411};
constexpr Vec2 kPatternTab{971, 270};
constexpr Vec2 kStickerTab{971, 132};

class GarmentTest : public GameTest {
protected:
    GarmentTest() { game.open(2); }

    // Looked up again at each call, so it also serves a test that opens the activity a second
    // time.
    static FashionDesign& studio() { return HeadlessGame::layer<FashionDesign>(); }
    static const DotTracer& tracer() { return studio().dotTracer(); }

    void tapAndWait(Vec2 point) {
        tapAt(game, point);
        game.wait(1.7);
    }
    void tapAndWait(const std::string& picture) { tapAndWait(centerOf(spriteOf(picture))); }

    // Picture numbers are one above the enum values, so value 1 is FD_SelectionS_2.png. The first
    // wait lets the category cards come in before the tap.
    void choose(const Design& design) {
        game.wait(1.6);
        tapAndWait(format("FD_SelectionS_%d.png", static_cast<int>(design.category) + 1));
        tapAndWait(design.picture(Stage::Thumbnail));
    }
    // Stops when the mode is reached and the lock is off as well, so that the test's next touch is
    // served.
    void playTo(Mode mode) {
        playUntil([mode] { return studio().currentMode() == mode && !studio().isLocked(); });
    }
    // Dots are numbered from 1 here but from 0 in the tracer, and at() throws for a number out of
    // range. The finger goes (30, 50) away from the dot, not onto it.
    void touchDot(int number) { game.move(tracer().dots.at(number - 1)->position() + Vec2{30, 50}); }

    // A slot counts as worn when its alpha is above 0. The expectation names any listed slot that
    // the skeleton lacks, so a wrong name is reported and not just taken for an unworn slot.
    static Names wornSlots() {
        Names worn;
        for (const Names& group : {model_slots::firstOutfit(), model_slots::otherOutfits()}) {
            for (const std::string& slot : group) {
                EXPECT_NE(findOne<Skeleton>().findSlot(slot), nullptr) << slot;
                if (findOne<Skeleton>().slotAlpha(slot) > 0) worn.push_back(slot);
            }
        }
        return worn;
    }
};

struct Cut {
    const char* name;
    Design design;
    // Seconds from the release of the scissors until they must stand at end.
    double seconds;
    Vec2 end;
    Vec2 sewnAt;
    Names worn;
};

// PrintToStringParamName builds the test names from this text, so the names must be unique and
// hold no spaces or punctuation. GoogleTest finds the function by its argument, so it has to stay
// in the namespace of Cut.
void PrintTo(const Cut& cut, std::ostream* out) { *out << cut.name; }

class GarmentCutTest : public GarmentTest, public testing::WithParamInterface<Cut> {};

TEST_P(GarmentCutTest, IsTracedCutSewnAndWorn) {
    const Cut& cut = GetParam();
    choose(cut.design);
    playTo(Mode::RedPencilReady);
    EXPECT_TRUE(shows(cut.design.picture(Stage::Outline)));
    playTo(Mode::ScissorsReady);
    EXPECT_TRUE(shows(cut.design.picture(Stage::Sketch)));

    const Sprite& scissors = spriteOf("FDscissor_1.png");
    game.down(kScissorsButton);
    game.move({500, 300});
    // The finger lifts before the cut has run its course, so the scissors must go on without it.
    game.up();
    // For the trousers the checks fall at 3.92 s (scissors at their end), 8.87 s (stitching
    // picture up) and 9.07 s (picture gone, garment sewn). A change to any of these durations in
    // the studio shows up here.
    game.wait(cut.seconds + 0.02);
    EXPECT_EQ(scissors.position(), cut.end);
    EXPECT_FALSE(shows("stiching_lodding_bg.png"));
    game.wait(4.95);
    EXPECT_TRUE(shows("stiching_lodding_bg.png"));
    game.wait(0.2);
    EXPECT_FALSE(shows("stiching_lodding_bg.png"));
    EXPECT_FALSE(shows(cut.design.picture(Stage::Paper)));
    ASSERT_TRUE(shows(cut.design.picture(Stage::Sewn)));
    EXPECT_EQ(findOne<SpriteWithHue>().position(), cut.sewnAt);

    playUntil([] { return shows("FDFashion_Des_bg.png"); });
    EXPECT_THAT(wornSlots(), UnorderedElementsAreArray(cut.worn));
    finishActivity(game);
    EXPECT_EQ(HeadlessGame::storedCoins(), kStartingCoins + kActivityPay);
}

// The chosen number appears in the slots of its own category, while the others keep number 1:
// trousers 2 give r_pent_2 and L_pent_2 under Top_1, and T-shirt 4 gives Top_4 over trousers 1.
// Slot names are compared with their case, which differs between rows.
const std::array<Cut, 4> kCuts{{
    {"Trousers",
     {Category::Trousers, 2},
     3.9,
     {365, 93},
     {526, 345},
     {"Top_1", "r_pent_2", "L_pent_2", "scratch_1", "p_stiker_1", "s_stiker_1"}},
    {"Shorts",
     {Category::Trousers, 7},
     4.5,
     {379, 175},
     {513, 361},
     {"Top_1", "r_pent_7", "L_pent_7", "scratch_1", "p_stiker_1", "s_stiker_1"}},
    {"Palazzo",
     {Category::Palazzo, 10},
     5.5,
     {397, 127},
     {581, 364},
     {"Top_1", "l_plazo_10", "r_plazo_10", "p_stiker_1", "s_stiker_1"}},
    {"TShirt", {Category::TShirt, 4}, 7.5, {241, 151}, {484, 313}, {"Top_4", "R_pent_1", "L_pent_1", "s_stiker_1"}},
}};
INSTANTIATE_TEST_SUITE_P(, GarmentCutTest, testing::ValuesIn(kCuts), testing::PrintToStringParamName());

TEST_F(GarmentTest, EveryDesignHasAPictureForEveryStage) {
    for (const Category category : garment::kCategories) {
        for (int number = 1; number <= model_slots::kDesignCount; ++number) {
            for (const Stage stage : {Stage::Outline, Stage::Sketch, Stage::Paper, Stage::Sewn}) {
                EXPECT_GT(Sprite(Design{category, number}.picture(stage)).size().x, 0);
            }
        }
    }
}

TEST_F(GarmentTest, CardsTappedDuringTheirEntranceStillLeave) {
    game.wait(0.6);
    game.tap({500, 350});
    game.wait(0.6);  // the opening's timer has freed the lock, and the designs have only just set out
    game.tap({320, 470});
    game.wait(3);
    EXPECT_EQ(studio().currentMode(), Mode::PencilReady);
    // The cards move with their parent, so the parent's position tells that both rows have left,
    // although they were tapped on their way in.
    EXPECT_EQ(spriteOf("FD_SelectionS_2.png").parent()->position(), Vec2(-1024, 0));
    EXPECT_EQ(spriteOf("FDs_plazo_2.png").parent()->position(), Vec2(-1024, 0));
}

TEST_F(GarmentTest, DotsCountInOrderAndLettingGoTakesTheLastOneBack) {
    choose({Category::Trousers, 1});
    game.down(kPencilButton);
    // Dot 5 comes out of turn and is passed over, so 1, 2 and 3 make three dots reached. Dot 4, at
    // index 3, then starts to grow as the next one.
    for (const int dot : {1, 5, 2, 3}) touchDot(dot);
    EXPECT_EQ(tracer().dotsReached(), 3);
    EXPECT_FALSE(tracer().bandDraw->isEmpty());
    game.wait(0.3);
    EXPECT_GT(tracer().dots[3]->scale(), 0);

    game.up();
    game.wait(0.7);
    tapAndWait(kPencilButton);  // letting go again costs no further dot
    // Letting go took dot 3 back, leaving two dots and two strokes, and dot 4 shrank away again.
    EXPECT_EQ(tracer().dotsReached(), 2);
    EXPECT_EQ(tracer().dots[3]->scale(), 0);
    EXPECT_EQ(tracer().lineDraw->drawing().strokes.size(), 2);

    game.down(kPencilButton);
    // With dot 3 lost, dot 4 is out of turn once more; it counts after 3 has been touched again.
    touchDot(4);
    EXPECT_TRUE(tracer().bandDraw->isEmpty());
    for (const int dot : {3, 4}) touchDot(dot);
    EXPECT_EQ(tracer().dotsReached(), 4);

    playTo(Mode::RedPencilReady);
    EXPECT_TRUE(tracer().lineDraw->isEmpty());
    EXPECT_FALSE(shows("FDp_dot.png"));
}

TEST_F(GarmentTest, RubsOnTheSketchAddUpAcrossReleases) {
    playTo(Mode::RedPencilReady);
    game.down(kRedPencilButton);
    wiggle(game, {800, 300}, 20);
    wiggle(game, {400, 300}, 200);
    game.up();
    game.wait(0.7);
    game.down(kRedPencilButton);
    // The 200 moves before the release must still count: with 44 more the mode is still Rubbing,
    // and a single further move finishes the sketch. A count that restarted at the release would
    // stand at 45 here.
    wiggle(game, {400, 300}, 44);
    EXPECT_EQ(studio().currentMode(), Mode::Rubbing);
    wiggle(game, {420, 300}, 1);
    EXPECT_EQ(studio().currentMode(), Mode::ScissorsReady);
    EXPECT_EQ(spriteOf("FDpent_pencil_sketch_1.png").opacity(), 255);

    game.wait(0.7);
    // Pressing and releasing the scissors in place must not start a cut; they have to be moved.
    tapAndWait(kScissorsButton);
    EXPECT_EQ(studio().currentMode(), Mode::ScissorsReady);
    EXPECT_TRUE(shows("FDscissors_thume.png"));
}

TEST_F(GarmentTest, LaidDecorationsReachTheModelAndLockedOnesAreBoughtFirst) {
    playTo(Mode::Finishing);
    tapAndWait(kPatternTab);
    // The first tap on a locked pattern pays for it and lays nothing; the second lays it.
    tapAndWait("FDscratch_thume_4.png");
    EXPECT_EQ(HeadlessGame::storedCoins(), kStartingCoins - kItemPrice);
    EXPECT_FALSE(shows("FDscratch_4.png"));
    tapAndWait("FDscratch_thume_4.png");
    EXPECT_TRUE(shows("FDscratch_4.png"));

    tapAndWait(kStickerTab);
    EXPECT_FALSE(shows("FDscratch_thume_4.png"));
    tapAndWait(Vec2{850, 58});  // the arrow's top edge, which must not reach the last row
    EXPECT_TRUE(shows("FDstiker_thume_10.png"));
    tapAndWait("back_bt.png");
    tapAndWait("FDstiker_thume_2.png");
    EXPECT_EQ(HeadlessGame::storedCoins(), kStartingCoins - kItemPrice);

    // Done appears once all three tabs have been opened, and colour is the one still left here.
    EXPECT_FALSE(shows(kDoneButton));
    tapAndWait(kColourTab);
    tapAndWait(kDoneButton);
    tapAndWait(kDoneButton);
    // One sticker dresses two slots, P_stiker_2 and s_stiker_2.
    EXPECT_THAT(wornSlots(), testing::UnorderedElementsAre("Top_1", "R_pent_1", "L_pent_1", "scratch_4", "P_stiker_2",
                                                           "s_stiker_2"));
    EXPECT_EQ(HeadlessGame::storedCoins(), kStartingCoins - kItemPrice + kActivityPay);
}

TEST_F(GarmentTest, AVideoWithoutARewardLeavesTheStudioPlayable) {
    playTo(Mode::Finishing);
    // With 99 coins the sticker is out of reach, so the tap opens the popup. The first video pays
    // nothing, so the second round meets the same popup; the lock must come off after both.
    game.setCoins(99);
    tapAndWait(kStickerTab);
    for (const bool isRewarded : {false, true}) {
        game.setRewardsGranted(isRewarded);
        tapAndWait("FDstiker_thume_5.png");
        ASSERT_TRUE(findOne<RewardPopup>().isOpen());
        tapAndWait(kWatchButton);
        game.wait(3);
        EXPECT_FALSE(studio().isLocked());
    }
    EXPECT_EQ(HeadlessGame::storedCoins(), 99 + kVideoPay);
}

TEST_F(GarmentTest, APanelThatIsStillSlidingInDoesNotFollowIntoTheShow) {
    playTo(Mode::Finishing);
    tapAndWait(kColourTab);
    tapAndWait(kPatternTab);
    // The reward frees the lock early, so Done can be pressed while the third panel is still
    // sliding in.
    game.grantReward();
    game.tap(kStickerTab);
    game.wait(0.6);
    tapAndWait(kDoneButton);
    ASSERT_TRUE(shows("FDFashion_Des_bg.png"));
    for (const char* picture : {"FDpanel.png", "FDstiker_thume_1.png", "next_bt.png"}) EXPECT_FALSE(shows(picture));
}

TEST_F(GarmentTest, AStickerThatIsStillFlyingDoesNotLandInTheShow) {
    playTo(Mode::Finishing);
    for (const Vec2 tab : {kColourTab, kPatternTab, kStickerTab}) tapAndWait(tab);
    game.grantReward();
    tapPicture(game, "FDstiker_thume_2.png");
    // After 0.55 s the sticker is still in flight, and changing to the show must drop it.
    game.wait(0.55);
    tapAndWait(kDoneButton);
    ASSERT_TRUE(shows("FDFashion_Des_bg.png"));
    EXPECT_FALSE(shows("FDstiker_2.png"));
}

TEST_F(GarmentTest, TheSliderRecoloursTheGarmentForLaterVisitsTooButNotTheModel) {
    playTo(Mode::Finishing);
    tapAndWait(kColourTab);
    tapAndWait(Vec2{868, 365});
    EXPECT_NEAR(findOne<SpriteWithHue>().getHue(), -0.5, 0.01);
    EXPECT_EQ(findOne<Skeleton>().findSlot("Top_1")->color, kWhite);

    // The hue outlives the activity: it is back on the garment without the slider being touched
    // again.
    game.open(2);
    EXPECT_NEAR(findOne<SpriteWithHue>().getHue(), -0.5, 0.01);
}

}  // namespace
}  // namespace game
