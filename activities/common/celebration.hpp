#pragma once

#include "shell/wallet_panel.hpp"

namespace game {

/// Flies an activity's pay into the wallet. It is owed from this call on, even if the coins `wait` some seconds.
void payForActivity(coin_panal& panel, float wait = 0);

/// The usual end: after `wait`, cheers, confetti, the pay, and Next at its place.
void celebrateAndOfferNext(Node& activity, coin_panal& panel, Vec2 nextButton, float wait = 0);

/// The end of the contest and of the cash machine: a burst, and cheers.
void ViewEndParticle(Node& activity);

/// A random burst at `point`, with its chime and its praise voice. One of the four bursts differs between scenes.
void toolEndParticle(Node& activity, Vec2 point, const char* ownBurst = "ToolComplete.plist");
/// The voice alone.
void praiseAtRandom();
/// The burst alone.
void toolEndParticle1(Node& activity, Vec2 point);

}  // namespace game
