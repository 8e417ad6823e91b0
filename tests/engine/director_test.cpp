/*
 * Steps the director through frames by hand and checks scene changes, picture loading, heap use
 * and the passing of time. Callbacks append to `events`, so one comparison shows both what ran and
 * in which order. A scene handed to replaceScene() does not take over at once, so the tests run a
 * frame before they look at it. Two tests also hand the draw list to the renderer after each
 * frame, which is where pictures are decoded and uploaded ahead.
 */
#include <malloc.h>

#include <chrono>
#include <thread>

#include "engine/core/mailbox.hpp"
#include "engine/render/picture_cache.hpp"
#include "engine/render/renderer.hpp"
#include "tests/support/engine_test.hpp"

namespace engine {
namespace {

using DirectorTest = EngineTest;

TEST_F(DirectorTest, AReplacedSceneGetsNothingMoreAndItsPicturesGoButNotThoseLoadedAheadForTheNext) {
    for (const char* name : {"old.png", "old ahead.png", "new ahead.png"}) writePicture(name, {4, 4}, kRedPixel);
    // This preload is at least a frame old when the scene changes and must go with its scene,
    // whereas "new ahead.png" is requested in the same handler as the change and must stay.
    preloadPicture("old ahead.png");
    frame();
    addSprite(*stage, "old.png", {0, 0})->run(sequence(delay(0.01f), note("old action"), changePicture("old.png")));
    stage->after(0.01f, [this] { events.emplace_back("old timer"); });
    stage->listenToTouches({.began = [this](const Touch&) { return events.emplace_back("behind"), true; }});
    const auto replace = [this](const Touch&) {
        auto next = Scene::of<Layer>("next");
        addSprite(*next, "box.png", {0, 0});
        preloadPicture("new ahead.png");
        // The old scene is still the present one on the next line, yet none of its listeners is
        // called again, so neither "behind" nor "end" is noted.
        director().replaceScene(std::move(next));
        events.push_back("still " + director().scene()->name());
        return true;
    };
    addBox({0, 0})->listenToTouches({.began = replace, .ended = [this](const Touch&) { events.emplace_back("end"); }});
    director().onSceneLeft([this] { events.emplace_back("left"); });

    director().input().press({0, 0});
    up();
    wait(1);
    EXPECT_THAT(events, ElementsAre("still stage", "left"));
    EXPECT_EQ(director().scene()->name(), "next");
    EXPECT_FALSE(pictures().has("old.png"));
    EXPECT_FALSE(pictures().has("old ahead.png"));
    EXPECT_TRUE(pictures().has("box.png"));
    EXPECT_TRUE(pictures().has("new ahead.png"));
}

TEST_F(DirectorTest, APictureToDecodeFirstGoesBeforeTheLargerOnesAskedForWithIt) {
    for (const char* name : {"wall 1.png", "wall 2.png", "wall 3.png"}) {
        writePicture(name, {512, 384}, kRedPixel, kBluePixel);
    }
    writePicture("card.png", {300, 200}, kRedPixel, kBluePixel);
    constexpr Vec2 kOutOfSight{-5000, 0};
    addSprite(*stage, "wall 1.png", kOutOfSight);
    // "wall 1.png" was asked for before the card and may already be in work, so the check at the
    // end is on "wall 2.png".
    decodeFirst(*addSprite(*stage, "card.png", kOutOfSight));
    addSprite(*stage, "wall 2.png", kOutOfSight);
    addSprite(*stage, "wall 3.png", kOutOfSight);

    const auto isUploaded = [](const char* name) { return pictures().get(name)->pending() == nullptr; };
    for (int frames = 0; !isUploaded("card.png") && frames < 2000; ++frames) {
        frame();
        renderer().drawToScreen(director().drawList());  // which has the pictures decoded and uploaded ahead
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(isUploaded("card.png"));
    EXPECT_FALSE(isUploaded("wall 2.png")) << "the card waited for the walls";
}

// A long game passes through scenes of every size: what the busiest made its lists grow to must not stay for the rest.
TEST_F(DirectorTest, ABusySceneLeavesNoRoomBehindInTheHeap) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer keeps a heap of its own, which this count does not see";
#endif
    writePicture("dot.png", {2, 2}, kRedPixel);
    const auto sceneOf = [](int sprites) {
        auto scene = Scene::of<Layer>("scene");
        for (int index = 0; index < sprites; ++index) {  // side by side, so that all of them are drawn
            const Vec2 position{static_cast<float>(10 * (index % 100)), static_cast<float>(10 * (index / 100))};
            addSprite(*scene, "dot.png", position)->run(forever(delay(1)));
        }
        return scene;
    };
    const auto heapAfterSceneOf = [&](int sprites) {
        // Either measurement is taken with a scene of one sprite showing, so the difference tells
        // what the larger scene left behind.
        for (const int count : {sprites, 1}) {
            director().replaceScene(sceneOf(count));
            for (int frames = 0; frames < 10; ++frames) {
                frame();
                renderer().drawToScreen(director().drawList());  // the renderer watches for still scenery
                Renderer::finish();
            }
        }
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<long>(heap.uordblks + heap.hblkhd);  // the largest blocks come straight from the system
    };
    const long afterSmallOne = heapAfterSceneOf(1);
    // The limit is 65536 bytes, about 13 for each of the 5000 sprites, so a list that kept 16
    // bytes a sprite would already fail.
    EXPECT_LT(heapAfterSceneOf(5000) - afterSmallOne, 64 * 1024);
}

TEST_F(DirectorTest, NoBuildOrBreakArrivesAsOneLongStep) {
    auto next = Scene::of<Layer>("next");
    Node& mover = *next->content();
    mover.run(moveBy(100, {6000, 0}));  // one unit a frame
    wait(1);
    director().replaceScene(std::move(next));
    frame();
    EXPECT_EQ(mover.position().x, 0);
    // At 60 units a second, a step of 5 seconds would move 300 units; the long frame counts as one
    // ordinary step of 1/60 second.
    frame(5);
    EXPECT_NEAR(mover.position().x, 1, 0.01);

    director().stopFrames();
    frame(5);
    director().startFrames();
    frame(5);
    EXPECT_NEAR(mover.position().x, 2, 0.01);

    director().pause();
    // Stopping and starting frames must not lift the pause, and the 5 seconds waited under it must
    // add nothing: the mover goes from 2 to 3 in the one frame after resume().
    director().stopFrames();
    director().startFrames();
    wait(5);
    EXPECT_TRUE(director().isPaused());
    director().resume();
    frame();
    EXPECT_NEAR(mover.position().x, 3, 0.01);
}

TEST_F(DirectorTest, APauseStopsTimeButNotInputPostedWorkOrSceneChanges) {
    writeFile("sparks.plist", bakedFile("sparkles.plist"));
    const Particles* sparks = addParticles(*stage, "sparks.plist", {0, 0});
    stage->run(note("action"));
    stage->after(0, [this] { events.emplace_back("timer"); });
    stage->listenToTouches({.began = [this](const Touch&) { return events.emplace_back("touch"), true; }});
    stage->listenToKeys([this](Key) { events.emplace_back("key"); });
    director().pause();

    director().input().releaseKey(Key::Back);
    // The join() makes sure that the work is posted before down() is called. It then runs ahead of
    // the key, although the key was released first.
    std::thread([this] { post([this] { events.emplace_back("posted"); }); }).join();
    down({0, 0});
    EXPECT_THAT(events, ElementsAre("posted", "key", "touch"));
    EXPECT_EQ(sparks->count(), 0U);

    director().replaceScene(Scene::of<Layer>("next"));
    frame();
    EXPECT_EQ(director().scene()->name(), "next");
}

}  // namespace
}  // namespace engine
