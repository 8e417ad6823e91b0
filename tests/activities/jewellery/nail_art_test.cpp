/*
 * Plays the nail salon from the cream to the tattoos, and checks the progress of each tool, the
 * pictures laid on the nails, and purchases. The early tests stop at a tool's mode and work with
 * it directly, while the later ones go through reachDecorations, which picks a nail shape and
 * waits for the category icons. Polish, glitter, design and diamond are worked on a single finger;
 * rings and tattoos are worked in a view of both hands, and changing between them must keep what
 * was laid.
 */
#include "activities/jewellery/nails/nail_art.hpp"

#include "engine/scene/clip_node.hpp"
#include "tests/support/game_test.hpp"

namespace game {
namespace {

using Mode = NailArt::Mode;
using Step = NailArt::Step;

constexpr Vec2 kFirstIcon{287, 78};
constexpr Vec2 kCutterIcon{552, 78};
constexpr Vec2 kFilerIcon{639, 78};
constexpr Vec2 kDone{959, 700};
constexpr Vec2 kFirstItem{255, 680};
constexpr Vec2 kLockedItem{90, 330};
constexpr Vec2 kLeftHand{320, 265};

enum Category { Polish, Glitter, Design, Diamond, Ring, Tattoo };

class NailArtTest : public GameTest {
protected:
    explicit NailArtTest(const HeadlessGame::Options& options = {}) : GameTest(options) { game.open(11); }

    static NailArt& scene() { return HeadlessGame::layer<NailArt>(); }
    static Mode mode() { return scene().currentMode(); }

    // The finger is lifted at the end so that a test begins its own gesture from a clean state.
    // Tests that need the tool to stay in the hand call playUntil themselves.
    void playTo(Mode goal) {
        playUntil([goal] { return mode() == goal; });
        players::lift(game);
    }

    void drag(Vec2 from, Vec2 to) {
        game.down(from);
        game.move(to);
        game.up();
    }

    void reachDecorations(int shape = 3) {
        playTo(Mode::Shapes);
        game.wait(0.6);
        players::tapPicture(game, format("NailShape_Thumb_%d_Zovri.png", shape));
        game.wait(2);
        players::tapAt(game, kDone);
        game.wait(8.2);
    }

    // The default wait outlasts the opening of the panel, during which the category buttons are
    // locked. Tests pass a shorter one to act in the middle of it.
    void open(Category category, double wait = 3.6) {
        players::tapAt(game, spriteOf(format("%d_Thumb_Zovri.png", 7 + category)).position());
        game.wait(wait);
    }

    void paint() { drag(kFirstItem, {512, 480}); }
    void press(Edit edit, int times = 1) {
        for (int time = 0; time < times; ++time) players::tapOn(game, findOne<EditFrame>().button(edit));
    }
};

TEST_F(NailArtTest, CreamCountsMovesOnEachHandAndKeepsThemOverARelease) {
    game.wait(2);
    const auto rub = [this](float x, int moves) {
        game.down(kFirstIcon);
        players::wiggle(game, {x, 400}, moves);
    };
    // Each hand counts up to 250 moves. The 300 on the left give 250, the 249 on the right bring
    // 499 of 500, and the bar shows 99.8. Without the limit the total of 549 would have ended the
    // step already.
    rub(300, 300);
    game.up();
    rub(720, 249);
    EXPECT_EQ(scene().currentStep(), Step::Cream);
    EXPECT_NEAR(findOne<ProgressBar>().percentage(), 99.8, 0.01);

    // This is the 250th move on the right hand, which completes the step and must also silence the
    // rubbing loop.
    game.move({720, 410});
    EXPECT_EQ(scene().currentStep(), Step::Shower);
    EXPECT_FALSE(shows("Hand_pimple_Zovri.png"));
    EXPECT_THAT(soundBoard().soundingLoops(), IsEmpty());
}

TEST_F(NailArtTest, TheBarStartsEmptyForEachRubbingToolAndIsWhollyOnScreen) {
    const Sprite& frame = spriteOf("Zovri_Progress-bar_bottom.png");
    for (const Mode inHand : {Mode::CreamInHand, Mode::ShowerInHand, Mode::TissueInHand}) {
        playUntil([inHand] { return mode() == inHand; });
        // Taking the tool is not enough to bring the bar up; the first move over the hands does
        // that, with the bar close to 0.
        EXPECT_FALSE(frame.isVisible());
        game.move({400, 300});
        EXPECT_TRUE(frame.isVisible());
        EXPECT_LT(findOne<ProgressBar>().percentage(), 1);
    }
    EXPECT_LE(frame.box().max.y, kDesignSize.y);
}

TEST_F(NailArtTest, TheTissueFillsTheBarEvenlyEvenIfItStartsWhileTheWaterStillGathers) {
    playUntil([] { return mode() == Mode::TissueInHand; });
    const ProgressBar& bar = findOne<ProgressBar>();
    float largestRise = 0;
    for (const Sprite* drop : findAll<Sprite>()) {
        // Stays on one drop until it has faded, then goes on to the next. The parity of the
        // opacity shifts the finger by 0 or 1, so its position varies as the drop fades.
        while (drop->picture() == "WaterDrop_Use_Zovri.png" && drop->opacity() > 0) {
            const float before = bar.percentage();
            // A bar that is full while a drop is still visible has counted too few drops. The
            // assertion also ends the loop in that case.
            ASSERT_LT(before, 100);
            game.move(drop->position() + Vec2{0, drop->opacity() % 2});
            largestRise = std::max(largestRise, bar.percentage() - before);
        }
    }
    EXPECT_EQ(bar.percentage(), 100);
    // No single move may add 2 points or more, which would show as a jump in the bar.
    EXPECT_LT(largestRise, 2);
}

TEST_F(NailArtTest, TheFirstHintOfEachRowOfIconsComesOnlyIfNoneIsTakenSooner) {
    game.wait(2);
    game.down(kFirstIcon);
    game.wait(3);
    EXPECT_FALSE(shows("Pointing_hand.png"));

    playTo(Mode::NoCategory);
    game.wait(1.6);
    open(Polish);
    EXPECT_EQ(mode(), Mode::Polish);
    EXPECT_FALSE(shows("Pointing_hand.png"));

    game.open(11);
    // Left alone for 4 s, the hint does come; above, the icon was taken after 2 s and no hint had
    // followed 3 s later.
    game.wait(4);
    EXPECT_TRUE(shows("Pointing_hand.png"));
}

TEST_F(NailArtTest, CutterAndFilerChangeTheNailThatTheyTouch) {
    // Finds the nail by its exact position and the start of its picture name. An empty string
    // stands for no such sprite, so the expectation fails with a readable message.
    const auto nailAt = [](Vec2 point) {
        const auto sprites = HeadlessGame::spritesOnScreen();
        const auto isThere = [point](const Sprite* s) {
            return s->position() == point && s->picture().starts_with("Nail_");
        };
        const auto found = std::ranges::find_if(sprites, isThere);
        return found == sprites.end() ? "" : (*found)->picture();
    };
    playTo(Mode::CutterReady);
    for (const Vec2 nail : nails::kNailPoints) {
        // Nothing is dragged once the mode has moved on, but the nail is checked in either case.
        if (mode() == Mode::CutterReady) drag(kCutterIcon, nail + Vec2{30, 95});
        game.wait(1.1);
        EXPECT_THAT(nailAt(nail), testing::EndsWith("_Nailfiller.png"));
    }
    playTo(Mode::FilerReady);
    // The filer is pressed once and stays in the hand for all the nails.
    game.down(kFilerIcon);
    for (const Vec2 nail : nails::kNailPoints) {
        players::wiggle(game, nail + Vec2{20, -25}, 78);
        EXPECT_THAT(nailAt(nail), testing::EndsWith("_Filler_S.png"));
    }
    EXPECT_EQ(scene().currentStep(), Step::Shape);
}

TEST_F(NailArtTest, TheCutterStaysInTheHandWhenTakenAgainAtOnceButNotAfterTheLastCut) {
    playTo(Mode::CutterReady);
    drag(kCutterIcon, {257, 562});
    game.wait(1.05);
    // The cutter is taken again 1.05 s after the cut. A return to its place left over from that
    // cut must not pull it out of the hand within the next second.
    game.down(kCutterIcon);
    game.wait(1);
    EXPECT_TRUE(shows("NailCutter_Use_Zovri.png"));

    playUntil([] { return scene().currentStep() == Step::Filer; });
    game.up();
    game.wait(1.2);
    game.down(kCutterIcon);
    // The mode is still that of the last cut, so the press on the icon has not taken the cutter.
    EXPECT_EQ(mode(), Mode::Cutting);
}

class NailShapeTest : public NailArtTest, public testing::WithParamInterface<int> {};

TEST_P(NailShapeTest, EveryLayerOfBothViewsHasThePictureOfTheChosenShape) {
    const int shape = GetParam();
    // Some pictures are numbered by shape and others by set. Shape 1 uses set 2, so its polish is
    // NailShape_Use2.png while its pattern is Nail_1_pattern_Use1_new.png.
    const int set = std::array{2, 4, 3, 5, 1}.at(shape - 1);
    reachDecorations(shape);
    for (const Category category : {Polish, Glitter, Design, Diamond}) {
        open(category);
        paint();
    }
    EXPECT_TRUE(shows(format("NailShape_Use%d.png", set)));
    EXPECT_TRUE(shows(format("Nail_%d_pattern_Use1_new.png", shape)));
    const auto isGlitter = [set](const Sprite* s) {
        return s->picture() == format("Nail%d_glitter_Finger__Zovri.png", set);
    };
    EXPECT_EQ(std::ranges::count_if(findAll<Sprite>(), isGlitter), 2);

    // Rings are put on in the view of both hands, so the single finger goes and the nails there
    // must repeat its polish, glitter and pattern.
    open(Ring);
    EXPECT_FALSE(shows("NailArt_Finger_Zovri.png"));
    EXPECT_TRUE(shows(format("NailShape_Use_%d_GrayScaleNail.png", shape)));
    EXPECT_EQ(spriteOf(format("NailShape_Use_%d_GrayScaleNail.png", shape)).color(), rgb(233, 134, 5));
    EXPECT_TRUE(shows(format("NailShape_Use_%d_Glitter.png", set)));
    // Shape 2 belongs to set 4, whose picture has an extra underscore in its name, so the common
    // format cannot produce it.
    EXPECT_TRUE(shows(shape == 2 ? "Nail_4_pattern_Use_1_Final.png" : format("Nail_%d_pattern_Use1_Final.png", set)));

    open(Design);
    EXPECT_TRUE(shows(format("NailShape_Use%d.png", set))) << "the polish is back after the view of both hands";
}

// The end of Range is exclusive, so this runs shapes 1 to 5, as many as the table of sets holds.
INSTANTIATE_TEST_SUITE_P(Shape, NailShapeTest, testing::Range(1, 6));

class NailPaintTest : public NailArtTest, public testing::WithParamInterface<int> {
protected:
    // GetParam is static in GoogleTest, so it can be called here although the base that declares
    // it has not been constructed yet.
    NailPaintTest() : NailArtTest({.bannerHeight = GetParam()}) {}
};

TEST_P(NailPaintTest, PolishLandsUnderTheBristlesWithOrWithoutABanner) {
    reachDecorations();
    open(Polish);
    players::pressAt(game, kFirstItem);
    players::moveFinger(game, {500, 470});
    players::moveFinger(game, {512, 480});
    const auto& strokes = findOne<ClipNode>().stencil().drawing().strokes;
    // Calling back() on an empty list is undefined, so the test has to stop here if no stroke was
    // made.
    ASSERT_FALSE(strokes.empty());
    // Paint must start at the bristles, which lie 100 units from the sprite's position, and not at
    // the finger.
    const Vec2 bristles = spriteOf("NAilBrush_Zovri.png").position() + Vec2{0, -100};
    EXPECT_NEAR(strokes.back().from.x, bristles.x, 0.01);
    EXPECT_NEAR(strokes.back().from.y, bristles.y, 0.01);
    game.up();
}

INSTANTIATE_TEST_SUITE_P(BannerHeight, NailPaintTest, testing::Values(0, 90));

TEST_F(NailArtTest, ANewPolishClearsTheOldAndTheBrushStaysInTheHand) {
    reachDecorations();
    open(Polish);
    paint();
    EXPECT_FALSE(findOne<ClipNode>().stencil().isEmpty());
    // Another polish is pressed and held, so the brush can be seen in the hand while the old paint
    // is already gone.
    game.down({129, 621});
    game.wait(1);
    EXPECT_TRUE(findOne<ClipNode>().stencil().isEmpty());
    EXPECT_TRUE(shows("NAilBrush_Zovri.png"));
    game.up();

    open(Glitter);
    // The brush is taken 1 s into the opening, and the following 3 s let the opening finish. Its
    // end must not reset the mode.
    open(Glitter, 1);
    game.down(kFirstItem);
    game.wait(3);
    EXPECT_EQ(mode(), Mode::GlitterBrush) << "though the panel has finished opening since";
}

TEST_F(NailArtTest, OnlyOnePanelIsOpenAtATime) {
    reachDecorations();
    open(Tattoo, 1);
    // This tap falls 1 s into the opening of the tattoo panel and is ignored. About 3 s after the
    // first tap the lock is off, and the next tap opens the rings.
    open(Ring, 2.05);
    EXPECT_FALSE(shows("Ring_Thumb1_Finger__Zovri.png")) << "the buttons are locked while a panel opens";
    open(Ring, 2.5);
    EXPECT_TRUE(shows("Ring_Thumb1_Finger__Zovri.png"));
    EXPECT_FALSE(shows("Tattoo_Thumb10.png"));
    EXPECT_FALSE(shows("Coin_For_thumb.png"));
}

TEST_F(NailArtTest, ALockedItemCostsAHundredCoinsOrAVideo) {
    reachDecorations();
    game.setCoins(100);
    game.setRewardsGranted(false);
    open(Ring);
    game.tap(kLockedItem);
    EXPECT_FALSE(shows("Ring_Use4_Finger__Zovri.png")) << "the first touch only buys";
    game.tap(kLockedItem);
    EXPECT_TRUE(shows("Ring_Use4_Finger__Zovri.png"));

    // Closing the popup unlocks nothing, so it has to open again for the second answer. The video
    // then unlocks the ring although rewards are refused, and the purse stays at 0.
    for (const char* answer : {"S_Close.png", "Watch_butoon.png"}) {
        game.tap({146, 200});
        game.wait(1);
        ASSERT_TRUE(players::tapPicture(game, answer));
        game.wait(1.1);
    }
    game.tap({146, 200});
    EXPECT_TRUE(shows("Ring_Use5_Finger__Zovri.png"));
    EXPECT_EQ(HeadlessGame::storedCoins(), 0);

    // Done is pressed twice, but the pay of 100 arrives once.
    game.tap(kDone);
    game.tap(kDone);
    game.wait(3);
    EXPECT_EQ(HeadlessGame::storedCoins(), 100);
}

TEST_F(NailArtTest, ATattooSnapsToAFreeHandAndIsEditedThere) {
    reachDecorations();
    open(Tattoo);
    drag({148, 597}, kLeftHand);
    // The hand already carries a tattoo, so the second one is refused.
    drag({85, 472}, kLeftHand);
    game.wait(0.6);
    const Sprite* piece = HeadlessGame::onScreen("Tattoo_Use2.png");
    ASSERT_NE(piece, nullptr);
    EXPECT_FALSE(shows("Tattoo_Use3.png"));

    game.tap(kLeftHand + Vec2{-68, -72});  // where Delete is about to appear
    press(Edit::Enlarge, 3);
    EXPECT_FLOAT_EQ(piece->scale(), 1.1f);
    press(Edit::Shrink, 12);
    EXPECT_FLOAT_EQ(piece->scale(), 0.2f);
    press(Edit::Rotate, 2);
    press(Edit::Delete);
    EXPECT_FALSE(piece->isVisible());

    drag({85, 472}, kLeftHand);
    EXPECT_EQ(HeadlessGame::onScreen("Tattoo_Use3.png"), piece);
    // The sprite of the deleted tattoo is used again and keeps its two turns of 10 degrees each.
    EXPECT_EQ(piece->rotation(), 20);

    game.tap(kLeftHand);
    EXPECT_TRUE(shows("item_rec_Tatoo.png"));
    // Design belongs to the single finger, so the tattoo and its frame are hidden there; going
    // back to both hands shows the tattoo again.
    open(Design);
    EXPECT_FALSE(shows("item_rec_Tatoo.png") || piece->isVisible());
    open(Ring);
    EXPECT_TRUE(piece->isVisible());
}

TEST_F(NailArtTest, The1100thTattooIsRefused) {
    reachDecorations();
    open(Tattoo);
    // These 1098 taps count as tattoos taken. The first drag is then number 1099 and is accepted,
    // and the second is number 1100. It goes to another spot, so an occupied hand cannot be the
    // reason for the refusal.
    for (int count = 1; count < 1099; ++count) game.tap(kFirstItem);
    drag({148, 597}, kLeftHand);
    drag({85, 472}, {672, 255});
    EXPECT_TRUE(shows("Tattoo_Use2.png"));
    EXPECT_FALSE(shows("Tattoo_Use3.png"));
}

}  // namespace
}  // namespace game
