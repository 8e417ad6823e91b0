/*
 * Turns a seeded stream of random numbers into gestures and other events on a running game. One
 * event is picked by weight, and its helpers choose a point and move, lift or leave the finger. A
 * finger left down carries over into the next event, and an added or reordered draw changes what a
 * seed replays.
 */
#include "tests/game/monkey.hpp"

#include "tests/players/players.hpp"

namespace game {
namespace {

constexpr Rect kScreen{{0, 0}, kDesignSize};
constexpr float kLargestControl = 340;

/// Breaks off an automatic player's turn.
struct Interruption {};

}  // namespace

void Monkey::act() {
    // The limits below are running totals: 32 in 100 are taps, 10 double taps, 20 drags, 12
    // broken-off turns, and the last 16 waits.
    const int roll = random_.below(100);
    if (open_check != 0 && chanceOf(60)) {  // or it would spend its time in the dialog, and soon leave by Yes
        players::takeTurn(game_);
    } else if (roll < 32) {
        tap(aim());
    } else if (roll < 42) {
        tap(aim());
        if (chanceOf(50)) waitALittle();
        tap(lastAim_);
    } else if (roll < 62) {
        drag();
    } else if (roll < 74) {
        interruptPlayer();
    } else if (roll < 77) {
        game_.back();
    } else if (roll < 81) {
        game_.stall(random_.between(0.05f, 3));
    } else if (roll < 83) {
        game_.setRewardsGranted(chanceOf(50));
    } else if (roll < 84) {
        game_.grantReward();
    } else {
        waitALittle();
    }
}

Vec2 Monkey::aim() {
    std::vector<Rect> targets;
    for (const Sprite* sprite : HeadlessGame::spritesOnScreen()) {
        const Vec2 size = sprite->worldBox().size();
        const bool leaves = sprite->picture() == "Yes_button.png";
        if (std::max(size.x, size.y) < kLargestControl && !leaves)
            targets.push_back(sprite->worldBox().overlap(kScreen));
    }
    // One aim in ten repeats the last. Of the rest 15 in 100 go anywhere, or all of them when
    // there is no target.
    if (chanceOf(10)) return lastAim_;
    return lastAim_ = anywhereIn(targets.empty() || chanceOf(15) ? kScreen : targets[random_.next() % targets.size()]);
}

Vec2 Monkey::anywhereIn(const Rect& area) {
    return {random_.between(area.min.x, area.max.x), random_.between(area.min.y, area.max.y)};
}

void Monkey::tap(Vec2 point) {
    players::lift(game_);
    game_.tap(point);
}

void Monkey::drag() {
    // Goes on from a finger that an earlier event left down, as a quarter of the drags do.
    if (!game_.finger()) game_.down(aim());
    const Vec2 from = *game_.finger();
    const Vec2 to = aim();
    const int steps = 1 + random_.below(10);
    for (int step = 1; step <= steps; ++step) {
        game_.move(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
    }
    for (int scribbles = chanceOf(30) ? random_.below(120) : 0; scribbles > 0; --scribbles) {
        game_.move(anywhereIn(Rect::around(to, {120, 120}).overlap(kScreen)));
    }
    if (chanceOf(75)) game_.up();
}

/// Does the right thing for a few frames, which reaches moments that chance alone would not.
void Monkey::interruptPlayer() {
    const std::function<void()> watcher = game_.afterFrame;
    game_.afterFrame = [&watcher, framesLeft = 1 + random_.below(chanceOf(50) ? 6 : 150)]() mutable {
        // The earlier watcher runs first, so its checks cover the frame that breaks off too.
        if (watcher) watcher();
        if (--framesLeft == 0) throw Interruption();
    };
    try {
        players::takeTurn(game_);
    } catch (const Interruption&) {
        // The finger stays where it is.
    }
    game_.afterFrame = watcher;
}

void Monkey::waitALittle() { game_.wait((1 + random_.below(chanceOf(70) ? 30 : 150)) * HeadlessGame::kFrame); }

}  // namespace game
