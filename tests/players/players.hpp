// An automatic player takes one turn: it looks at the scene as it is now and makes the next gesture, or idles. It
// remembers nothing between turns, so it can take over from anybody, even with the finger down. It buys nothing that it
// does not need, and its last turn taps Next.
#pragma once

#include "tests/players/controls.hpp"
#include "tests/players/gestures.hpp"

namespace game::players {

void playBarber(HeadlessGame& game);
void playGarment(HeadlessGame& game);
void playPhoto(HeadlessGame& game);
/// Make-up, shoe design and dress-up.
void playPicker(HeadlessGame& game);
void playHairSalon(HeadlessGame& game);
void playTattoo(HeadlessGame& game);
void playNecklace(HeadlessGame& game);
void playContest(HeadlessGame& game);
void playNailArt(HeadlessGame& game);
void playShop(HeadlessGame& game);
void playCashMachine(HeadlessGame& game);

/// A turn in the shop that never taps Next, since the stall goes on serving beside it.
void workInShop(HeadlessGame& game);

/// Scrolls the chooser to an activity, taps it and waits until it opens.
void choose(HeadlessGame& game, int activity);

/// One turn in the running activity. The pause dialog and the reward popup are closed first.
void takeTurn(HeadlessGame& game);

/// Takes turns until Next has led out of the running activity. Throws if that takes unreasonably long.
void finishActivity(HeadlessGame& game, const std::function<void()>& afterTurn = {});

}  // namespace game::players
