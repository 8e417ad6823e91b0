#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "engine/engine.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/runtime.hpp"
#include "tests/support/tree.hpp"
#include "tools/headless/temporary_folder.hpp"

namespace engine {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Pixel = std::array<int, 4>;

/// Premultiplied RGBA that differs by rounding at most.
MATCHER_P(Is, expected, testing::PrintToString(expected)) {
    return std::ranges::equal(arg, expected, [](int a, int b) { return std::abs(a - b) <= 3; });
}
inline constexpr Pixel kRedPixel{255, 0, 0, 255};
inline constexpr Pixel kBluePixel{0, 0, 255, 255};
inline constexpr Pixel kWhitePixel{255, 255, 255, 255};
inline constexpr Pixel kBlackPixel{0, 0, 0, 255};

/// The pixel at a point of a bitmap, counted from its lower left corner.
Pixel pixelOf(const Bitmap& bitmap, Vec2 point);

/// The engine alone, with an empty scene running, a clock that the test winds, and assets that the test writes.
/// "box.png" is there from the start: white, 100 x 50 units.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(bool hasSound = false);
    ~EngineTest() override;

    void frame(double seconds = 1.0 / 60);
    void wait(double seconds);
    void down(Vec2 point);
    void move(Vec2 point);
    void up();

    /// The upper half in one colour and the lower in another.
    void writePicture(const std::string& name, Vec2 size, Pixel upper, std::optional<Pixel> lower = {}) const;
    /// Makes the folders on its way.
    void writeFile(const std::string& name, const std::string& contents) const;
    /// The contents of one of the game's own baked files.
    [[nodiscard]] static std::string bakedFile(const std::string& name);

    Sprite* addBox(Vec2 position, const engine::Setup& setup = {}) {
        return addSprite(*stage, "box.png", position, setup);
    }
    /// An action that appends to `events`.
    Action note(const std::string& event);
    [[nodiscard]] static Bitmap screen();
    [[nodiscard]] static Pixel pixelAt(Vec2 point) { return pixelOf(screen(), point); }

    game::TemporaryFolder folder;
    double now = 0;
    std::vector<std::string> errors;
    std::vector<std::string> events;
    Runtime runtime;
    Layer* stage;
};

}  // namespace engine
