/*
 * Tests the hints that guide a child, the sound action and the sprite with a turned hue. Game time
 * is advanced by hand, so each check falls at a chosen moment before, during or after an effect.
 * Sounds are read from the game's record, and colours from drawn pixels on either half of a small
 * two-coloured picture.
 */
#include <numbers>

#include "shell/hue_sprite.hpp"
#include "shell/sound_action.hpp"
#include "tests/support/bare_activity.hpp"
#include "tests/support/engine_test.hpp"

namespace game {
namespace {

using HintTest = BareActivityTest;

TEST_F(HintTest, TheHandSlidesSoManyTimesOrUntilItIsHidden) {
    Hand_Indication& hints = *activity().hints;
    hints.OneWayMove({100, 100}, {300, 100}, 0, 0.5f, 1, 2);
    game.wait(0.4);
    EXPECT_FALSE(shows("Hand_Indication.png"));
    // Now 2.5 seconds in. Each pass takes a second after a pause of half a second, so the second
    // runs from 2.0 to 3.0 and is halfway between 100 and 300.
    game.wait(2.1);
    EXPECT_NEAR(hints.hand().position().x, 200, 0.1);
    game.wait(1.1);
    EXPECT_FALSE(shows("Hand_Indication.png"));

    // A count of -1 repeats without end, so both pictures must still be there after a minute.
    hints.TapEffect({100, 100}, 0, 1, -1, 0);
    hints.Arrow2Indi({300, 300}, 0, 1, -1, 15);
    game.wait(60);
    EXPECT_TRUE(shows("Hand_Indication.png") && shows("arrow.png"));
    hints.HideHand();
    // The number is the one given to Arrow2Indi above, and it tells which arrow to hide.
    hints.HideArrow2(15);
    game.wait(1);
    EXPECT_FALSE(shows("Hand_Indication.png") || shows("arrow.png"));
}

TEST_F(HintTest, PraiseGoesRoundAcrossScenesAndNeverTalksOverItself) {
    for (int second = 0; second < 20; ++second) {
        activity().hints->Appriciation();
        game.wait(1);
    }
    const std::vector<std::string> voices = game.takeSounds();
    // Twenty calls yield ten sounds, all different: calls made while a voice is speaking add
    // nothing, and no voice comes back before the round is over.
    EXPECT_EQ(std::set(voices.begin(), voices.end()).size(), 10U);
    EXPECT_EQ(voices.size(), 10U);

    game.open(5);
    activity().hints->Full_Screen_Particle({0, 0}, 1, 0.5f, "sparkles.plist");
    // The particles are due after 0.5 seconds, so there are none at 0.4 and some at 0.6.
    game.wait(0.4);
    EXPECT_EQ(findOne<Particles>().count(), 0U);
    game.wait(0.2);
    EXPECT_GT(findOne<Particles>().count(), 0U);
    game.wait(1);
    EXPECT_THAT(game.takeSounds(), ElementsAre("VQ_Full_Screen.mp3", "amazing.mp3", "cheer.mp3"));
}

TEST_F(HintTest, ASoundActionCutsOffTheSoundThatItStarted) {
    SoundAction step("Entry_SFX.mp3", 0.26f);
    step.start(activity());
    EXPECT_TRUE(soundBoard().has(step.getID()));
    // The reversed action is a separate one that has not started a sound, so its ID is 0 while the
    // first still plays.
    EXPECT_EQ(dynamic_cast<SoundAction&>(*step.reverse()).getID(), 0U);
    step.stop(activity());
    EXPECT_FALSE(soundBoard().has(step.getID()));
}

using HueSpriteTest = EngineTest;

TEST_F(HueSpriteTest, TurnsColoursSparesGreysIgnoresTintAndFadesWithItsParent) {
    constexpr float kPi = std::numbers::pi_v<float>;
    constexpr Pixel kGrey{90, 90, 90, 255};
    // The upper half is red and the lower half grey, so y = 130 samples the one and y = 70 the
    // other.
    writePicture("cloth.png", {100, 100}, kRedPixel, kGrey);
    SpriteWithHue* cloth = stage->add(std::make_unique<SpriteWithHue>("cloth.png"), {100, 100});
    cloth->setColor(kBlack);
    // This second sprite never gets a hue, and shows that turning the first leaves others alone.
    stage->add(std::make_unique<SpriteWithHue>("cloth.png"), {300, 100});

    // The hue is an angle in radians: a third of a turn makes red green. Grey has no hue to turn
    // and must stay as it is at each angle.
    for (const auto& [hue, red] : {std::pair{0.f, kRedPixel},
                                   {kPi / 2, {85, 232, 0, 255}},
                                   {kPi, {0, 170, 170, 255}},
                                   {2 * kPi / 3, {0, 255, 0, 255}}}) {
        cloth->setHue(hue);
        EXPECT_THAT(pixelAt({100, 130}), Is(red)) << hue;
        EXPECT_THAT(pixelAt({100, 70}), Is(kGrey)) << hue;
    }
    EXPECT_THAT(pixelAt({300, 130}), Is(kRedPixel));
    stage->setOpacity(128);
    // The last hue left the cloth green, and the parent's opacity of 128 brings 255 down to 128
    // over black.
    EXPECT_THAT(pixelAt({100, 130}), Is(Pixel{0, 128, 0, 255}));
}

}  // namespace
}  // namespace game
