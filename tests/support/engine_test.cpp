/*
 * Sets up the engine without the game and gives tests the means to drive it. The constructor
 * starts a runtime on a temporary folder with a clock read from `now`, then runs an empty scene
 * whose layer becomes `stage`. Time passes only through `frame`, on which the waits and gestures
 * are built, so runs do not depend on real time.
 */
#include "tests/support/engine_test.hpp"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/platform/folders.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

Pixel pixelOf(const Bitmap& bitmap, Vec2 point) {
    // Rows are stored from the top, so y is turned over: in a bitmap 768 high, y = 0 reads row
    // 767. The point must lie inside the bitmap.
    const std::uint8_t* bytes = bitmap.at(static_cast<int>(point.x), bitmap.height - 1 - static_cast<int>(point.y));
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

EngineTest::EngineTest(bool hasSound)
    : runtime({.assetFolder = folder.path(),
               .writableFolder = folder.pathOf("data"),
               .hasSound = hasSound,
               .clock = [this] { return now; }}) {
    log::setSink([this](log::Level level, const std::string& line) {
        if (level == log::Level::Error) errors.push_back(line);
    });
    writePicture("box.png", {100, 50}, kWhitePixel);
    director().setDesignSize({1024, 768});
    director().replaceScene(Scene::of<Layer>("stage"));
    frame();
    frame();
    // The scene owns this layer, so the pointer is good only until the scene is replaced.
    stage = director().scene()->content();
}

EngineTest::~EngineTest() {
    // Both callbacks go before the members do, since the sink holds `this` and would outlive the
    // fixture.
    director().onSceneLeft({});
    log::setSink({});
}

void EngineTest::frame(double seconds) {
    now += seconds;
    director().tick();
}

void EngineTest::wait(double seconds) {
    // Rounds to whole frames: 0.5 s gives 30, and less than half a frame gives none.
    for (long left = std::lround(seconds * 60); left > 0; --left) frame();
}

void EngineTest::down(Vec2 point) {
    director().input().press(point);
    frame();
}

void EngineTest::move(Vec2 point) {
    director().input().move(point);
    frame();
}

void EngineTest::up() {
    director().input().release();
    frame();
}

void EngineTest::writePicture(const std::string& name, Vec2 size, Pixel upper, std::optional<Pixel> lower) const {
    // Pictures have two pixels to a unit, so a box of 100 x 50 becomes 200 x 100 pixels.
    Bitmap bitmap(static_cast<int>(2 * size.x), static_cast<int>(2 * size.y));
    for (int y = 0; y < bitmap.height; ++y) {
        const Pixel pixel = y < bitmap.height / 2 ? upper : lower.value_or(upper);
        for (int x = 0; x < bitmap.width; ++x) std::ranges::copy(pixel, bitmap.at(x, y));
    }
    std::string error;
    ASSERT_TRUE(writePng(folder.pathOf(name), bitmap, error)) << error;
}

void EngineTest::writeFile(const std::string& name, const std::string& contents) const {
    std::filesystem::create_directories(std::filesystem::path(folder.pathOf(name)).parent_path());
    std::ofstream(folder.pathOf(name)) << contents;
}

std::string EngineTest::bakedFile(const std::string& name) {
    std::ifstream file(findAssetFolder("quintavell") + "/" + name);
    return {std::istreambuf_iterator<char>(file), {}};
}

Action EngineTest::note(const std::string& event) {
    return call([this, event] { events.push_back(event); });
}

// The capture has the design size, so one unit is one pixel.
Bitmap EngineTest::screen() { return renderer().capture(director().drawList(), 1024, 768); }

}  // namespace engine
