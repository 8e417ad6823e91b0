#pragma once

// What an automatic player can do with its finger. Points are in the space of the running scene's layer, so the same
// gesture works under a banner. A touch outside the screen throws.

#include "tools/headless/headless_game.hpp"

namespace game::players {

/// The centre of a node's box, whatever its parent.
[[nodiscard]] Vec2 centerOf(const Node& node);

[[nodiscard]] bool shows(const std::string& picture);

void pressAt(HeadlessGame& game, Vec2 point);
void tapAt(HeadlessGame& game, Vec2 point);
void tapOn(HeadlessGame& game, const Node& node);
/// Taps the frontmost sprite with that picture, if one is on screen with its centre. Returns whether it did.
bool tapPicture(HeadlessGame& game, const std::string& picture);

/// Likewise for the first of those pictures that is.
bool tapFirstOf(HeadlessGame& game, std::initializer_list<const char*> pictures);
/// Presses the icon with that picture if its button is on screen and at rest, and idles otherwise.
void pressOnceArrived(HeadlessGame& game, const std::string& icon);
/// Moves the finger, which is down, to `point` in one frame.
void moveFinger(HeadlessGame& game, Vec2 point);
/// Moves it there at a child's pace.
void slideTo(HeadlessGame& game, Vec2 point);
/// Slides to `center` and circles it, as long as `goesOn` holds but for a few seconds at most, so that even a long
/// step has several turns. The finger stays down.
void rubAround(HeadlessGame& game, Vec2 center, float radius, const std::function<bool()>& goesOn);
/// Slides to `point` and moves once more, which counts even if the finger was there already.
void reachFor(HeadlessGame& game, Vec2 point);
/// Presses, slides and lifts.
void carry(HeadlessGame& game, Vec2 from, Vec2 to);
/// Moves the finger to and fro between `point` and a unit to its right, so that every move counts.
void wiggle(HeadlessGame& game, Vec2 point, int moves);
/// Lifts the finger, if it is down.
void lift(HeadlessGame& game);

/// Lets a moment pass. It is a player's turn when the scene is locked or playing by itself.
void idle(HeadlessGame& game);

}  // namespace game::players
