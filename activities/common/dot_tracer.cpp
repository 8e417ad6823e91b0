/*
 * Tracks how far the player has traced the outline, with dotsReached_ as the one piece of
 * progress. Each call of follow redraws the rubber band, tests the probe against the next dot and,
 * on a hit, moves on by one. The count runs from 0 to 21: at 20 the next dot is the first again,
 * and touching it closes the loop.
 */
#include "activities/common/dot_tracer.hpp"

#include "engine/audio/audio.hpp"
#include "shell/motions.hpp"

namespace game {
namespace {

void drawLine(DrawNode& node, const Node& from, const Node& to) {
    node.drawSegment(from.position(), to.position(), 3, kBlack);
}

void rest(Node& dot, float scale) {
    dot.stopActions();
    dot.setScale(scale);
}

}  // namespace

void DotTracer::layOut(const std::array<Vec2, kDotCount>& points) const {
    for (int index = 0; index < kDotCount; ++index) dots.at(index)->setPosition(points.at(index));
}

void DotTracer::pulseFirstDot() const { dots.front()->run(sequence(show(), pulse(1.2f, 0.9f))); }

DotTracer::Progress DotTracer::follow(const Node& probe, Band band) {
    if (dotsReached_ > kDotCount) return Progress::None;
    // Read before the count goes up, so it is still the start of the new line further down. With 5
    // dots reached it is index 4, and the target is index 5.
    const Sprite* last = dotsReached_ > 0 ? dots.at(dotsReached_ - 1) : nullptr;
    bandDraw->clear();
    if (last && band == Band::Shown) drawLine(*bandDraw, *last, probe);

    Sprite& target = nextDot();
    if (!probe.overlaps(target)) return Progress::None;
    audio::play("Button_Drop_Sound.mp3");
    if (++dotsReached_ > kDotCount) {
        close();
        return Progress::Closed;
    }
    rest(target, 1);
    if (last) drawLine(*lineDraw, *last, target);
    nextDot().stopActions();
    // close leaves the dots hidden, so a second round after startOver has to show them again.
    nextDot().setVisible(true);
    nextDot().run(pulse(1.3f, 0.9f));
    return Progress::DotReached;
}

void DotTracer::takeBackLastDot() {
    // The dot being aimed for shrinks first; the decrement then makes the last one reached the
    // target. At least one dot must have been reached.
    rest(nextDot(), 0);
    --dotsReached_;
}

void DotTracer::startOver() {
    dotsReached_ = 0;
    bandDraw->clear();
    lineDraw->clear();
    for (Sprite* dot : dots) rest(*dot, 0);
}

void DotTracer::close() const {
    bandDraw->clear();
    lineDraw->clear();
    for (Sprite* dot : dots) {
        dot->stopActions();
        dot->setVisible(false);
    }
}

}  // namespace game
