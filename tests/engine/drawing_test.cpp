/*
 * Draws nodes on a 1024 by 768 screen and checks the pixels that come out, singly or by counting
 * those of an exact colour. DrawingTest writes a two-coloured flag that shows which way up a
 * picture is; the skeleton and particle fixtures build on it and add data files of their own.
 * Coordinates count y upwards, and the colours of pixels are multiplied by their alpha. Expected
 * values follow by arithmetic from sizes, speeds and the time waited.
 */
#include <GLES2/gl2.h>

#include <filesystem>

#include "engine/core/worker.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/clip_node.hpp"
#include "engine/scene/progress_bar.hpp"
#include "tests/support/engine_test.hpp"

namespace engine {
namespace {

class DrawingTest : public EngineTest {
protected:
    // Red is the upper half and blue the lower: centred at y 100, the flag is red at y 130.
    DrawingTest() { writePicture("flag.png", {100, 100}, kRedPixel, kBluePixel); }

    // All four bytes must match, so pixels blended at a soft edge are not counted; the tests on
    // round shapes allow for that with half a pixel less radius.
    static int countPixels(const Pixel& wanted) {
        const Bitmap bitmap = screen();
        int count = 0;
        for (std::size_t i = 0; i < bitmap.bytes.size(); i += 4)
            count += std::equal(wanted.begin(), wanted.end(), &bitmap.bytes[i]);
        return count;
    }
};

TEST_F(DrawingTest, BlendsTintsFadesAndFlips) {
    writePicture("veil.png", {100, 100}, {128, 0, 0, 128});
    addBox({100, 100})->setColor(rgb(0, 0, 255));
    addSprite(*stage, "veil.png", {100, 100});
    addSprite(*addLayer(*stage, {0, 0}, {.opacity = 128}), "box.png", {300, 100}, {.opacity = 128});
    addSprite(*stage, "flag.png", {500, 100});
    addSprite(*stage, "flag.png", {700, 100})->setFlippedY(true);
    addSprite(*stage, "flag.png", {900, 100}, {.rotation = 90});
    addSprite(*stage, "flag.png", {100, 300}, {.scale = 0.1f});

    const Bitmap shot = screen();
    // Half-transparent red over blue: the red of 128 is added as it is, and blue keeps 255 * (255
    // - 128) / 255 = 127.
    EXPECT_THAT(pixelOf(shot, {100, 100}), Is(Pixel{128, 0, 127, 255}));
    // The opacities of layer and sprite multiply: 128 * 128 / 255 is about 64, in white over
    // black.
    EXPECT_THAT(pixelOf(shot, {300, 100}), Is(Pixel{64, 64, 64, 255}));
    EXPECT_THAT(pixelOf(shot, {500, 130}), Is(kRedPixel));
    EXPECT_THAT(pixelOf(shot, {700, 130}), Is(kBluePixel));
    EXPECT_THAT(pixelOf(shot, {930, 100}), Is(kRedPixel));
    EXPECT_THAT(pixelOf(shot, {100, 303}), Is(kRedPixel));
}

TEST_F(DrawingTest, ClearMarginsCountForTheBoxAndMoveNothing) {
    writePicture("half.png", {300, 300}, {0, 0, 0, 0}, kRedPixel);
    EXPECT_EQ(addSprite(*stage, "half.png", {500, 400})->size(), Vec2(300, 300));
    EXPECT_EQ(countPixels(kRedPixel), 300 * 150);
    // The box spans x 350 to 650 and y 250 to 550, so this is the leftmost pixel of the top red
    // row; a shift by one to the right or down would lose it.
    EXPECT_THAT(pixelAt({350, 399}), Is(kRedPixel));
}

TEST_F(DrawingTest, TheScreenAlwaysEqualsAFreshDrawingWhileSceneryIsKeptAndChanged) {
    writePicture("wall.png", {1024, 768}, kRedPixel, Pixel{0, 0, 128, 128});
    addSprite(*stage, "wall.png", {512, 384});
    Sprite* veil = addSprite(*stage, "wall.png", {512, 384}, {.rotation = 180, .opacity = 100});
    addBox({100, 100})->run(moveBy(10, {600, 0}));
    const std::vector<std::function<void()>> changes{[] {},
                                                     [&] { veil->setOpacity(200); },
                                                     [&] { veil->setColor(kYellow); },
                                                     [&] { veil->setFlippedY(true); },
                                                     [&] { veil->setPicture("flag.png"), veil->setScale(9); },
                                                     [&] { veil->setVisible(false); }};
    for (const auto& change : changes) {
        change();
        // Several frames after each change give the renderer time to keep what stands still, so
        // that a stale copy would differ from screen(). The changes add up and are not undone.
        for (int count = 0; count < 8; ++count) {
            frame();
            renderer().drawToScreen(director().drawList());
            Bitmap shown(1024, 768);
            glReadPixels(0, 0, 1024, 768, GL_RGBA, GL_UNSIGNED_BYTE, shown.bytes.data());
            shown.flipRows();
            ASSERT_TRUE(shown.bytes == screen().bytes) << "change " << &change - changes.data() << ", frame " << count;
        }
    }
    EXPECT_EQ(countPixels(kRedPixel), 1024 * 384) << "no seam between the bands of a large picture";
}

TEST_F(DrawingTest, ClipNodesShowOnlyWhatTheirOwnStencilsCover) {
    ClipNode* red = addClipNode(*stage);
    ClipNode* blue = addClipNode(*stage);
    addSprite(*red, "box.png", {512, 384}, {.scale = 20})->setColor(rgb(255, 0, 0));
    addSprite(*blue, "box.png", {512, 384}, {.scale = 20})->setColor(rgb(0, 0, 255));
    EXPECT_THAT(director().drawList().items(), IsEmpty());

    red->stencil().drawDot({100, 100}, 50);
    // The 50 is a diameter: radius 25, less half a pixel for the soft edge.
    EXPECT_NEAR(countPixels(kRedPixel), 3.14 * 24.5 * 24.5, 40);
    red->stencil().drawDot({300, 300}, 50);
    blue->stencil().drawSegment({100, 300}, {300, 100}, 5, kWhite);
    // Halving the height about the bottom edge moves the shapes: the dot at (300, 300) shows at
    // (300, 150), and the middle of the segment, (200, 200), at (200, 100).
    stage->setAnchor({0.5f, 0});
    stage->setScale({1, 0.5f});
    const Bitmap shot = screen();
    EXPECT_THAT(pixelOf(shot, {100, 50}), Is(kRedPixel));
    EXPECT_THAT(pixelOf(shot, {300, 150}), Is(kRedPixel));
    EXPECT_THAT(pixelOf(shot, {200, 100}), Is(kBluePixel));
    EXPECT_THAT(pixelOf(shot, {150, 75}), Is(kBlackPixel));

    red->stencil().clear();
    red->stencil().drawSegment({50, 150}, {150, 50}, 1, kWhite);
    // This is (110, 110) before the scaling: inside the old dot, 14 from its centre, and just as
    // far from the thin new segment.
    EXPECT_THAT(pixelAt({110, 55}), Is(kBlackPixel)) << "the old dot must be wiped from the mask";
}

TEST_F(DrawingTest, ADrawNodeKeepsItsShapesUntilCleared) {
    DrawNode* node = addDrawNode(*stage);
    node->drawSegment({100, 100}, {200, 100}, 10, rgb(255, 0, 0));
    // Here the 10 is half the width: a body of 100 by 20 plus two half-circle ends, less the soft
    // rim.
    EXPECT_NEAR(countPixels(kRedPixel), 100 * 20 + 3.14 * 9.5 * 9.5, 30);
    node->clear();
    EXPECT_EQ(countPixels(kRedPixel), 0);
}

TEST_F(DrawingTest, AProgressBarCropsFromItsMidpoint) {
    ProgressBar* rising = stage->add(std::make_unique<ProgressBar>("flag.png", Vec2{1, -1}, Vec2{0, 1}), {100, 100});
    EXPECT_EQ(countPixels(kBluePixel), 0);
    rising->setPercentage(62);
    EXPECT_EQ(rising->percentage(), 62);
    // 62 percent shows the lowest 62 rows, though the midpoint's y of -1 lies below the picture:
    // 50 blue rows and 12 red ones, each 100 wide.
    EXPECT_EQ(countPixels(kBluePixel), 5000);
    EXPECT_EQ(countPixels(kRedPixel), 1200);
    rising->setPercentage(140);
    EXPECT_EQ(rising->percentage(), 100);
}

TEST_F(DrawingTest, LabelsHaveColourOutlineShadowAndLeadingBlanks) {
    writeFile("font.ttc", bakedFile("arial.ttf"));
    TextStyle style{.font = "font.ttc", .size = 80, .color = rgb(255, 0, 0)};
    Label* label = addLabel(*stage, "H", style, {512, 384});
    const int plain = countPixels(kRedPixel);
    EXPECT_GT(plain, 500);
    const float width = label->size().x;
    label->setText("  H");
    EXPECT_GT(label->size().x, width + 30);
    label->setText("");

    // A white backdrop, since the black shadow could not be told from the empty screen.
    addBox({512, 384}, {.scale = 30});
    style.bold = true;
    style.outlineWidth = 4;
    style.outlineColor = rgb(0, 0, 255);
    style.shadow = Vec2{6, -6};
    addLabel(*stage, "H", style, {512, 384});
    EXPECT_GT(countPixels(kRedPixel), plain * 1.2);
    EXPECT_GT(countPixels(kBluePixel), 500);
    EXPECT_GT(countPixels(kBlackPixel), 300);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(DrawingTest, ASceneChangeClosesTheFontsOfTheSceneBeforeButKeepsTheNextOnes) {
    writeFile("old.ttf", bakedFile("arial.ttf"));
    writeFile("new.ttf", bakedFile("arial.ttf"));
    addLabel(*stage, "H", {.font = "old.ttf", .size = 40}, {512, 384});
    for (int scene = 0; scene < 2; ++scene) {
        auto next = Scene::of<Layer>("next");
        if (scene == 1) addLabel(*next, "H", {.font = "new.ttf", .size = 40}, {512, 384});
        director().replaceScene(std::move(next));
        frame();
    }
    // With the files emptied, a font that is still open works on, while one that has to be read
    // again logs an error. The open font is tested first, because an error from the other would
    // stay in `errors`.
    writeFile("old.ttf", "");
    writeFile("new.ttf", "");
    Scene& present = *director().scene();
    addLabel(present, "H", {.font = "new.ttf", .size = 40}, {512, 384});
    EXPECT_THAT(errors, IsEmpty()) << "the font of the present scene stays open";
    addLabel(present, "H", {.font = "old.ttf", .size = 40}, {512, 384});
    EXPECT_THAT(errors, Not(IsEmpty())) << "the font that nobody used was read anew";
}

TEST_F(DrawingTest, ARenderTextureSavesHiddenNodesWithAlphaTopRowFirst) {
    RenderTexture texture(Rect::around({512, 384}, {200.9f, 120}));
    // The sprite is drawn although it is hidden. In the texture it covers x 50 to 150 and y 10 to
    // 110, so (10, 60) stays clear.
    texture.draw(*addSprite(*stage, "flag.png", {512, 384}, {.opacity = 128, .visible = false}));
    texture.save("photo.png");
    texture.save("no such folder/photo.png");
    // The files are written in the background, so the photo and the error line can be counted on
    // only after this.
    fileWriter().waitUntilIdle();

    std::string error;
    const Bitmap photo = readPng(folder.pathOf("data/photo.png"), error).value();
    EXPECT_EQ(photo.width, 200);
    EXPECT_THAT(pixelOf(photo, {10, 60}), Is(Pixel{0, 0, 0, 0}));
    EXPECT_THAT(pixelOf(photo, {100, 90}), Is(Pixel{128, 0, 0, 128}));
    EXPECT_THAT(pixelOf(photo, {100, 30}), Is(Pixel{0, 0, 128, 128}));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("no such folder/photo.png")));
}

// A red arm that turns from pointing right to pointing down in one second, with a blue hand at its
// end that shows from 0.9 seconds on.
class SkeletonTest : public DrawingTest {
protected:
    SkeletonTest() {
        writeFile("arm.atlas",
                  R"({"pages": ["flag.png"], "regions": {"red": [0, 0, 0, 200, 40], "blue": [0, 0, 160, 40, 40]}})");
        writeFile("arm.json", R"({
            "bones": [{"name": "root", "pivot": [0, 0]}, {"name": "arm", "parent": "root", "pivot": [0, 100]},
                      {"name": "hand", "parent": "arm", "pivot": [100, 100]}],
            "slots": [{"name": "the arm", "bone": "arm", "alpha": 1, "shown": true, "region": "red", "corner": [0, 90]},
                      {"name": "Hand", "bone": "hand", "alpha": 1, "shown": false, "region": "blue", "corner": [100, 90]}],
            "animations": {"drop": {"duration": 1, "rotate": {"arm": [[0, 0], [1, 90]]},
                                    "show": {"Hand": [[0, false], [0.9, true]]}}}})");
    }
};

TEST_F(SkeletonTest, BonesCarryTheirChildrenAndTheLastPoseIsHeld) {
    Skeleton* arm = addSkeleton(*stage, "arm.json", "arm.atlas", {300, 300});
    arm->setTimeScale(0.5f);
    arm->play(1, "drop", false);
    EXPECT_THAT(pixelAt({380, 400}), Is(kRedPixel));
    EXPECT_EQ(countPixels(kBluePixel), 0);
    wait(1);
    // At half speed one second is half the animation: the arm has turned 45 degrees about (300,
    // 400), which puts it over this point.
    EXPECT_THAT(pixelAt({350, 350}), Is(kRedPixel));
    wait(4);
    EXPECT_THAT(pixelAt({300, 320}), Is(kRedPixel));
    EXPECT_THAT(pixelAt({300, 290}), Is(kBluePixel));
    arm->play(1, "drop", true);
    // This is 1.025 seconds of the animation, so it has started over and the arm is only about 2
    // degrees down.
    wait(2.05);
    EXPECT_THAT(pixelAt({380, 400}), Is(kRedPixel));
}

TEST_F(SkeletonTest, SlotColoursBelongToTheInstanceAndAreClampedOnlyWhenDrawn) {
    Skeleton* dim = addSkeleton(*stage, "arm.json", "arm.atlas", {300, 300});
    Skeleton* bright = addSkeleton(*stage, "arm.json", "arm.atlas", {600, 300});
    dim->setSlotAlpha("the arm", 0.5f);
    // Names are matched with their case: "The Arm" is no slot here, so the 0.5 stays as it was.
    dim->setSlotAlpha("The Arm", 0);
    bright->setSlotAlpha("the arm", 1.5f);
    dim->play(0, "drop", true);
    wait(1.05);
    EXPECT_THAT(pixelAt({350, 400}), Is(Pixel{128, 0, 0, 255}));
    EXPECT_THAT(pixelAt({650, 400}), Is(kRedPixel));
    EXPECT_EQ(bright->slotAlpha("the arm"), 1.5f);
    EXPECT_EQ(dim->findSlot("hand"), nullptr);
}

class ParticleTest : public DrawingTest {
protected:
    /// Ten resting white particles a second for one second, which live for two.
    ParticleTest() {
        const auto real = [](const char* key, float value) {
            return format("<key>%s</key><real>%g</real>", key, value);
        };
        std::string emitter =
            "<key>picture</key><string>box.png</string><key>aligned</key><false/>"
            "<key>additive</key><false/><key>colours</key><array><string>#ffffff</string></array>";
        for (const char* key : {"burst", "direction", "spread", "drag", "spin", "fade"}) emitter += real(key, 0);
        emitter += real("rate", 10) + real("growth", 1) + real("opacity", 1);
        // Both ends of each range are equal, so these values do not vary between particles. The
        // first entry spells out std::pair because the type of the list is deduced from it.
        for (const auto& [key, value] :
             {std::pair{"life", 2}, {"size", 40}, {"area", 0}, {"speed", 0}, {"gravity", 0}}) {
            emitter += format("<key>%s</key><array><real>%d</real><real>%d</real></array>", key, value, value);
        }
        writeFile("dust.plist", "<plist><dict>" + real("duration", 1) + "<key>emitters</key><array><dict>" + emitter +
                                    "</dict></array></dict></plist>");
    }
};

TEST_F(ParticleTest, EmitsWhileHiddenForItsDurationAndCanBeRestarted) {
    Particles* dust = addParticles(*stage, "dust.plist", {100, 100}, {.visible = false});
    wait(1.5);
    // At 1.5 seconds the emitter has finished its 10 particles and the oldest is not yet 2 seconds
    // old; at 3.5 even the last, born by second 1, is gone.
    EXPECT_NEAR(dust->count(), 10, 1);
    dust->setVisible(true);
    EXPECT_THAT(pixelAt({100, 100}), Is(kWhitePixel));
    wait(2);
    EXPECT_THAT(director().drawList().items(), IsEmpty());

    dust->setDuration(Particles::kEndless);
    dust->setPicture("flag.png");
    dust->restart();
    wait(5);
    EXPECT_THAT(pixelAt({100, 110}), Is(kRedPixel));
    dust->stop();
    wait(2.1);
    EXPECT_EQ(dust->count(), 0U);
}

TEST_F(ParticleTest, AWiderBirthplaceSpreadsThemSideways) {
    addParticles(*stage, "dust.plist", {100, 100})->setBirthWidth(200);
    wait(1.2);
    const auto isDusty = [](float x) { return pixelAt({x, 100}) != pixelAt({500, 500}); };
    EXPECT_TRUE(isDusty(40) || isDusty(160));
    // Births reach 100 to either side, so up to x 200, and half a particle's size of 40 adds 20:
    // nothing gets to 230.
    EXPECT_FALSE(isDusty(230));
}

TEST_F(ParticleTest, ParticlesStayWhereTheyWereBornUnlessGrouped) {
    Particles* dust = addParticles(*stage, "dust.plist", {100, 100});
    wait(1.2);
    // The one second of emission is over, so what is seen at the old place can only be particles
    // born there.
    dust->setPosition({2000, 100});
    EXPECT_THAT(pixelAt({100, 100}), Is(kWhitePixel));
    dust->setGrouped(true);
    dust->setPosition({400, 100});
    EXPECT_THAT(pixelAt({100, 100}), Is(kBlackPixel));
    EXPECT_THAT(pixelAt({400, 100}), Is(kWhitePixel));
}

}  // namespace
}  // namespace engine
