#pragma once

#include "engine/core/random.hpp"
#include "tools/headless/headless_game.hpp"

namespace game {

/// A child's hands: taps, double taps, drags, early releases, back keys and long frames, aimed mostly at what is on
/// screen, with rewards granted, late and withheld. What it does depends on its seed alone.
class Monkey {
public:
    Monkey(HeadlessGame& game, std::uint64_t seed) : game_(game), random_(seed) {}

    /// One gesture, or one other event.
    void act();

private:
    [[nodiscard]] bool chanceOf(int percent) { return random_.below(100) < percent; }
    [[nodiscard]] Vec2 aim();
    [[nodiscard]] Vec2 anywhereIn(const Rect& area);
    void tap(Vec2 point);
    void drag();
    void interruptPlayer();
    void waitALittle();

    HeadlessGame& game_;
    Random random_;
    Vec2 lastAim_ = kScreenCenter;
};

}  // namespace game
