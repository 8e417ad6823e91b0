/*
 * Plays the ice cream shop from its opening through cleaning, painting and furnishing to serving
 * customers, and checks each kind of handling. The fixture opens activity 12, and playTo repeats
 * single steps of the automatic player until a stage comes up, then lifts the finger. Tests act
 * from there with raw downs, moves and ups. Stages named as offered wait for a thing to be taken,
 * and a thing let go too early brings the stage back.
 */
#include "activities/shop/ice_cream/ice_cream_shop.hpp"

#include <set>

#include "tests/support/game_test.hpp"

namespace game {
namespace {

using namespace shop;
using namespace players;

class IceCreamShopTest : public GameTest {
protected:
    IceCreamShopTest() { game.open(12); }

    static Shop_Setup_View& shop() { return HeadlessGame::layer<Shop_Setup_View>(); }
    static Stage stage() { return shop().currentStage(); }

    /// Plays on, also past Next.
    void playTo(Stage goal) {
        for (int turn = 0; stage() != goal; ++turn) {
            // Ends a test that is stuck with an error instead of letting it run for ever.
            if (turn == 2000) throw std::runtime_error("the stage was never reached");
            workInShop(game);
        }
        // The player may stop with its finger down, and a test's own down must start from a free
        // finger.
        lift(game);
    }

    /// Wiggles the finger at `point` until the stage changes, and counts the moves.
    int movesToFinish(Vec2 point) {
        const Stage working = stage();
        int moves = 0;
        // A stage that never changes gives 1000, so a failure shows up as a wrong count and not as
        // a hang.
        for (; stage() == working && moves < 1000; ++moves) wiggle(game, point, 1);
        return moves;
    }
};

TEST_F(IceCreamShopTest, TheIntroHeedsNoTouch) {
    const Rect sweepArea = shop().Touch_Probe->box();
    game.takeSounds();
    game.down(shop().Garbage[0]->position());
    // A tool touches the shop at the finger plus its probe offset. Subtracting the offset puts the
    // duster's probe right on the spider, so the move would do harm if the opening listened.
    game.move(shop().Spider[0]->position() - kDuster.probeOffset);
    game.up();

    EXPECT_EQ(stage(), Stage::Intro);
    EXPECT_EQ(shop().Touch_Probe->box(), sweepArea);
    EXPECT_EQ(shop().Spider[0]->opacity(), 255);
    EXPECT_THAT(game.takeSounds(), IsEmpty());
    game.wait(1.1);
    EXPECT_EQ(stage(), Stage::Garbage);
}

TEST_F(IceCreamShopTest, AThingTakenAgainOnItsWayBackStaysInTheHandAndKeepsItsHome) {
    struct Case {
        Stage offered;
        Vec2 handle;
        Node* thing;
    };
    // The cases stand in playing order, as playTo only goes forward. The handle is where the
    // finger presses and the thing is the node that then moves, which need not be at the same
    // place.
    const std::vector<Case> cases{
        {Stage::Garbage, kGarbagePlaces[1], shop().Garbage[1]},
        {Stage::MopOffered, kToolPlace, shop().Mop_Use},
        {Stage::GlueOffered, kToolPlace, shop().Glue_Gun_Use},
        {Stage::GlassOffered, kToolPlace, shop().Glass_Thumb},
        {Stage::Furniture, kTrayPlaces[1] + kTrayRise, shop().Counter_Thumb[1]},
        {Stage::PipeOffered, {320, 560}, shop().Pipe_Layer},
        {Stage::StickerOffered, kToolPlace, shop().Sticker_Thumb},
        {Stage::ConeOffered, shop().Cone_Thumb->position(), shop().Cone_Full},
    };
    for (const auto& [offered, handle, thing] : cases) {
        SCOPED_TRACE(static_cast<int>(offered));
        playTo(offered);
        const Vec2 home = thing->position();
        // Some things are hidden while at rest and appear only in the hand, so the state at home
        // is noted and compared at the end.
        const bool wasVisible = thing->isVisible();
        const Vec2 aside = handle + Vec2{20, 12};
        game.down(handle);
        game.move(aside);
        const Vec2 held = thing->position();
        game.up();
        // After 0.2 seconds the thing is still on its way back when it is taken again.
        game.wait(0.2);

        game.down(handle);
        game.move(aside);
        // Longer than the whole flight, so the first flight would have pulled the thing out of the
        // hand by now if it had not been stopped.
        game.wait(1);
        EXPECT_TRUE(thing->isVisible());
        EXPECT_EQ(thing->position(), held);

        game.up();
        game.wait(0.6);
        // Home must still be the first place. Had the second grip noted the position in
        // mid-flight, the thing would come to rest there.
        EXPECT_LT(distance(thing->position(), home), 0.01);
        EXPECT_EQ(thing->isVisible(), wasVisible);
        EXPECT_EQ(stage(), offered);
    }
}

TEST_F(IceCreamShopTest, TheSweepCanBeDoneByFollowingTheHandAfterAFailedTry) {
    playTo(Stage::SweepOffered);
    // A tap without a slide is the failed try. The hint must come back afterwards, as the next
    // press is made at the hand's position.
    game.tap(shop().Touch_Probe->position());
    game.wait(0.5);

    game.down(findOne<Hand_Indication>().hand().position());
    slideTo(game, {300, 60});
    EXPECT_EQ(stage(), Stage::SweepDone);
}

TEST_F(IceCreamShopTest, RubbingCountsAMoveOnceForEachSpotUnderTheTool) {
    playTo(Stage::MopOffered);
    game.down(kToolPlace);
    EXPECT_THAT(soundBoard().soundingLoops(), ElementsAre("rubbing_soap.mp3"));
    // The mop is in the hand but touches no spot here, so the dirt keeps its full opacity.
    game.move({500, 600});
    EXPECT_EQ(shop().Floor_Dirt->opacity(), 255);
    EXPECT_EQ(movesToFinish(shop().Hit_Spot[0]->position() - kMop.probeOffset), 245);
    EXPECT_FALSE(shows("Floor_dirtqvt.png"));
    EXPECT_THAT(soundBoard().soundingLoops(), IsEmpty());

    playTo(Stage::WasherOffered);
    game.down(kToolPlace);
    const Vec2 betweenTwoSpots{401, 428};
    // From here the washer touches two spots, and every move counts for both: 245 / 2 = 122.5, so
    // the 123rd move finishes.
    EXPECT_EQ(movesToFinish(betweenTwoSpots), 123);
    EXPECT_FALSE(shop().Varakh_Particle->isVisible());
}

TEST_F(IceCreamShopTest, TheDusterIsSilentUntilItMeetsASpiderWhichTakesFortyNineMoves) {
    playTo(Stage::DusterOffered);
    game.down(kToolPlace);
    game.move({300, 300});
    EXPECT_THAT(soundBoard().soundingLoops(), IsEmpty());

    const Vec2 finger = shop().Spider[0]->position() - kDuster.probeOffset;
    // 48 moves leave the spider in place, and the single move below is the 49th, which removes it.
    wiggle(game, finger, 48);
    EXPECT_THAT(soundBoard().soundingLoops(), ElementsAre("ZJ_towel_rub.mp3"));
    EXPECT_TRUE(shows("spider_01qvt.png"));
    game.move(finger);
    EXPECT_FALSE(shows("spider_01qvt.png"));
    game.up();
    EXPECT_THAT(soundBoard().soundingLoops(), IsEmpty());
}

TEST_F(IceCreamShopTest, TheWallFinishesTheCeilingAndAnyMoveAfterTheFloorEndsThePainting) {
    playTo(Stage::RollerOffered);
    // Each move is aimed at the last checkpoint that is left, with the finger 100 below it but not
    // under 10. The loop ends because a checkpoint leaves the list once it is painted.
    const auto paint = [&](const Surface& surface) {
        while (!surface.Checkpoint.empty()) {
            const Vec2 spot = surface.Checkpoint.back()->position();
            game.move({spot.x, std::max(spot.y - 100, 10.f)});
        }
    };
    game.down(kToolPlace);
    paint(shop().Wall);
    // Nobody painted the ceiling: it takes its colour together with the wall, while the floor is
    // still bare.
    EXPECT_EQ(shop().Silling.bare->picture(), "silling_coloredqvt.png");
    EXPECT_EQ(shop().Floor.bare->picture(), "Floor_planeqvt.png");

    paint(shop().Floor);
    game.up();
    EXPECT_EQ(stage(), Stage::RollerOffered);
    game.down({600, 400});
    // Everything is painted, but the stage changes only with another move. A single unit is
    // enough, wherever the roller is.
    game.move({601, 400});
    game.wait(3.2);
    EXPECT_EQ(stage(), Stage::GlueOffered);
    EXPECT_FALSE(shows("Color_tool_useqvt.png"));
}

TEST_F(IceCreamShopTest, AWishAcceptsOnlyItsOwnScoopCreamAndSprinkles) {
    // One row per wish, with the index of the scoop, the cream and the sprinkles that it accepts.
    const std::vector<std::vector<int>> kAccepted{{0, 0, 0}, {1, 0, 2}, {2, 1, 1}, {3, 1, 2}};
    const auto accepted = [&](Stage offered, std::span<Sprite* const> thumbs) {
        playTo(offered);
        std::vector<int> taken;
        for (int index = 0; index < std::ssize(thumbs); ++index) {
            game.down(thumbs[index]->position());
            if (stage() != offered) taken.push_back(index);
            // A part that was taken goes back with this up, and the stage with it. Otherwise all
            // later thumbs would count as taken too.
            game.up();
        }
        // Gives -1 if no thumb or more than one was accepted, which matches no row of the table.
        return taken.size() == 1 ? taken[0] : -1;
    };
    std::set<std::size_t> wishes;
    for (int customer = 0; customer < 40 && wishes.size() < kAccepted.size(); ++customer) {
        // The braces guarantee evaluation from left to right, and the three calls need it, since
        // each plays the game on to its own stage.
        const std::vector<int> parts{accepted(Stage::ScoopOffered, shop().IceCream_Thumb),
                                     accepted(Stage::CreamOffered, shop().Cream_Thumb),
                                     accepted(Stage::SprinklesOffered, shop().Sprinkle_Thumb)};
        const std::size_t wish = shop().wish().value_or(kAccepted.size());
        // Without a wish the index is 4, one past the table, and at() throws.
        EXPECT_EQ(parts, kAccepted.at(wish));
        wishes.insert(wish);
    }
    EXPECT_EQ(wishes.size(), kAccepted.size());
}

TEST_F(IceCreamShopTest, TheFourthCustomerAlonePaysAndServingGoesOn) {
    playTo(Stage::ConeOffered);
    for (int served = 1; served <= 6; ++served) {
        playTo(Stage::CustomerLeaving);
        playTo(Stage::ConeOffered);
        // Nothing is paid for customers 1 to 3, the pay comes with the fourth, and after the fifth
        // and sixth the sum is still the same.
        EXPECT_EQ(HeadlessGame::storedCoins(), kStartingCoins + (served < 4 ? 0 : kActivityPay)) << served;
        EXPECT_EQ(shows(kNextButton), served >= 4) << served;

        std::set<int> atTheStall;
        for (const CustomerPart& part : shop().customers) {
            // Customers who are not being served are parked to the left of the screen, at a
            // negative x.
            if (part.sprite->position().x < 0) continue;
            atTheStall.insert(part.customer);
            // Every part has moved by the same distance from its own start, so the figure arrives
            // in one piece however often the customers come round.
            EXPECT_LT(distance(part.sprite->position(), part.start + kSlideIn), 0.01);
        }
        EXPECT_EQ(atTheStall.size(), 1);
    }
}

TEST_F(IceCreamShopTest, LeavingStraightAfterTheFourthServingKeepsThePay) {
    for (int served = 0; served < 3; ++served) {
        playTo(Stage::CustomerLeaving);
        playTo(Stage::ConeOffered);
    }
    // The fourth serving is complete but the customer has not left yet, so the pay must already be
    // stored at this point.
    playTo(Stage::SprinklesDone);
    game.open("chooser");
    EXPECT_EQ(HeadlessGame::storedCoins(), kStartingCoins + kActivityPay);
}

TEST_F(IceCreamShopTest, TheWalletDoesNotHideTheOnlyHintForThePaper) {
    playTo(Stage::PaperOffered);
    game.wait(0.2);
    const auto backToFront = HeadlessGame::spritesOnScreen();
    const auto wallet = std::ranges::find(backToFront, "Coin_Button.png", &Sprite::picture);
    // The search starts at the wallet, so an arrow is found only if it is drawn in front of it. If
    // the wallet were missing, the range would be empty and the test would fail as well.
    EXPECT_NE(std::ranges::find(wallet, backToFront.end(), "arrow.png", &Sprite::picture), backToFront.end());
}

}  // namespace
}  // namespace game
