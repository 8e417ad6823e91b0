/*
 * Animates the hint hand. Each call first stops the actions of the one before, so an endless sweep
 * can't drag the hand away from a newly set point.
 */
#include "activities/common/pointing_hand.hpp"

#include "shell/motions.hpp"

namespace game {

void PointingHand::handJump(Vec2 point) {
    stopActions();
    setPosition(point);
    run(sequence(delay(0.1f), show(), pulse(0.5f, 1)));
}

void PointingHand::handoneway(Vec2 from, Vec2 to, float wait, float rest) {
    stopActions();
    setPosition(from);
    // The hand travels back while hidden.
    run(sequence(delay(wait), forever(sequence(show(), moveTo(1, to), delay(rest), hide(), moveTo(0.1f, from)))));
}

void PointingHand::handHide() {
    stopActions();
    setGlobalZ(2);
    setScale(1);
    setVisible(false);
    setPosition(kParked);
}

}  // namespace game
