/*
 * Turns points in the layer's space into touches on the screen, and builds the longer gestures out
 * of presses, single moves and lifts. Each press or move goes through one conversion that refuses
 * points off screen. Slides and rubs need the finger down already and leave it down, so a caller
 * can continue the same touch in its next turn.
 */
#include "tests/players/gestures.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"

namespace game::players {
namespace {

constexpr Rect kScreen{{0, 0}, kDesignSize};
constexpr float kUnitsPerMove = 25;
constexpr int kMovesPerRub = 130;

// The game takes touches in screen space, so a shifted or scaled layer is accounted for here.
// Throwing makes a wrong target fail at once rather than as a step that never ends.
Vec2 toScreen(Vec2 point) {
    const Vec2 world = HeadlessGame::layer().toWorld().apply(point);
    if (!kScreen.contains(world))
        throw std::out_of_range(format("a touch at (%g, %g) is off screen", world.x, world.y));
    return world;
}

}  // namespace

Vec2 centerOf(const Node& node) { return HeadlessGame::layer().toLocal(node.worldBox().center()); }

bool shows(const std::string& picture) { return HeadlessGame::onScreen(picture) != nullptr; }

void pressAt(HeadlessGame& game, Vec2 point) {
    // A finger that is still down is lifted first, so each press begins a new touch.
    lift(game);
    game.down(toScreen(point));
}

void tapAt(HeadlessGame& game, Vec2 point) {
    pressAt(game, point);
    game.up();
}

void tapOn(HeadlessGame& game, const Node& node) { tapAt(game, centerOf(node)); }

bool tapPicture(HeadlessGame& game, const std::string& picture) {
    const Sprite* sprite = HeadlessGame::onScreen(picture);
    if (!sprite || !kScreen.contains(sprite->worldBox().center())) return false;
    tapOn(game, *sprite);
    return true;
}

bool tapFirstOf(HeadlessGame& game, std::initializer_list<const char*> pictures) {
    return std::ranges::any_of(pictures, [&game](const char* picture) { return tapPicture(game, picture); });
}

void pressOnceArrived(HeadlessGame& game, const std::string& icon) {
    const Sprite* sprite = HeadlessGame::onScreen(icon);
    if (sprite && !sprite->parent()->isRunningActions()) return pressAt(game, centerOf(*sprite));
    idle(game);
}

void moveFinger(HeadlessGame& game, Vec2 point) { game.move(toScreen(point)); }

void slideTo(HeadlessGame& game, Vec2 point) {
    // The finger's position is already in screen space, and reading it throws if the finger is up.
    const Vec2 from = game.finger().value();
    const Vec2 to = toScreen(point);
    // Rounding up keeps each move within 25 units: a distance of 60 gives 3 moves of 20. A
    // distance of 0 gives no move at all, which is why reachFor adds one.
    const auto moves = static_cast<int>(std::ceil(distance(from, to) / kUnitsPerMove));
    for (int move = 1; move <= moves; ++move) {
        game.move(from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves)));
    }
}

void rubAround(HeadlessGame& game, Vec2 center, float radius, const std::function<bool()>& goesOn) {
    slideTo(game, center);
    for (int move = 0; move < kMovesPerRub && goesOn(); ++move) {
        // A circle takes about 21 moves at 0.3 radians each, so a full rub of 130 moves goes round
        // about six times.
        const float angle = 0.3f * static_cast<float>(move);
        moveFinger(game, center + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
}

void reachFor(HeadlessGame& game, Vec2 point) {
    slideTo(game, point);
    moveFinger(game, point + Vec2{1, 0});
}

void carry(HeadlessGame& game, Vec2 from, Vec2 to) {
    pressAt(game, from);
    slideTo(game, to);
    lift(game);
}

void wiggle(HeadlessGame& game, Vec2 point, int moves) {
    for (int move = 0; move < moves; ++move) {
        moveFinger(game, game.finger() == toScreen(point) ? point + Vec2{1, 0} : point);
    }
}

void lift(HeadlessGame& game) {
    if (game.finger()) game.up();
}

void idle(HeadlessGame& game) { game.wait(0.25); }

}  // namespace game::players
