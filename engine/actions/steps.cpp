/*
 * Defines the timed and instant steps. Most are a Tween: a function that looks at the node when
 * the step's turn comes and returns the update for each frame. perform keeps an unplayed model of
 * the step and gives every run its own copy, which a TimedPerformance drives through start, update
 * and stop. Instant steps are tweens of zero length, so they share that same path.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/actions/actions.hpp"
#include "engine/audio/audio.hpp"
#include "engine/render/picture_cache.hpp"
#include "engine/scene/sprite.hpp"

namespace engine {
namespace {

// Durations are floats and frames are sixtieths, so sums that should meet miss each other by a hair.
constexpr double kTimeTolerance = 1e-5;

// Drives one step through a single playing. Whether the step ends by itself or is abandoned,
// playing_ makes sure that stop is called just once for a start.
class TimedPerformance final : public Performance {
public:
    TimedPerformance(std::unique_ptr<TimedStep> step, Easing easing)
        : step_(std::move(step)), easing_(std::move(easing)) {}

    std::optional<double> advance(const Stage& stage, double seconds) override {
        // Starting waits for the first advance, not for construction. That is how a "to" action
        // inside a sequence reads the place where the step before it left the node.
        if (!std::exchange(playing_, true)) step_->start(stage.node);
        if (stage.stopped) return std::nullopt;
        elapsed_ += seconds;
        const double duration = step_->duration();
        // A step of 0.5 seconds is due after 30 frames of a sixtieth. If their sum falls a hair
        // short, it still ends in that frame and not one later.
        if (elapsed_ + kTimeTolerance < duration) {
            const auto progress = static_cast<float>(elapsed_ / duration);
            step_->update(stage.node, easing_ ? easing_(progress) : progress);
            return std::nullopt;
        }
        // The easing is bypassed here, so the step ends on its target even if the curve does not
        // give exactly 1.
        step_->update(stage.node, 1);
        abandon(stage.node);
        // Within the tolerance the difference can be slightly negative, and negative time must not
        // reach the next step.
        return std::max(0.0, elapsed_ - duration);
    }

    void abandon(Node& node) override {
        if (std::exchange(playing_, false)) step_->stop(node);
    }

private:
    std::unique_ptr<TimedStep> step_;
    Easing easing_;
    double elapsed_ = 0;
    bool playing_ = false;
};

/// A step given by a function that looks at the node when the step's turn comes and returns the update.
template <class Begin>
class Tween final : public TimedStep {
public:
    Tween(float seconds, Begin begin) : TimedStep(seconds), begin_(std::move(begin)) {}

    [[nodiscard]] std::unique_ptr<TimedStep> copy() const override {
        // Only the beginning is copied, not the running update, so the copy has not run.
        return std::make_unique<Tween>(duration(), begin_);
    }
    // A lambda with captures cannot be assigned, so the update is built in place.
    void start(Node& node) override { update_.emplace(begin_(node)); }
    void update(Node& /*node*/, float progress) override { (*update_)(progress); }

private:
    Begin begin_;
    // Empty until start; update dereferences it and relies on TimedPerformance to call start
    // first.
    std::optional<std::invoke_result_t<Begin, Node&>> update_;
};

template <class Begin>
Action tween(float seconds, Begin begin) {
    return perform(Tween<Begin>(seconds, std::move(begin)));
}

template <class Change>
Action instantly(Change change) {
    // With no duration, the first advance goes straight to the final update, so the change is made
    // once. The inner lambda may refer to `change` because both live in the same Tween.
    return tween(0, [change](Node& node) { return [&change, &node](float) { change(node); }; });
}

template <class Value>
Value blend(Value from, Value to, float progress) {
    // Rounding could make the sum miss the target by a little, so the end is returned as it is.
    return progress == 1 ? to : from + (to - from) * progress;
}

Vec2 hop(float progress, float height, int jumps) {
    // Each jump is a parabola that peaks at its middle: with two jumps, progress 0.25 gives phase
    // 0.5 and the full height. At progress 1 the phase is 0, so the node ends on the ground.
    const float phase = std::fmod(progress * static_cast<float>(jumps), 1.f);
    return {0, height * 4 * phase * (1 - phase)};
}

// The sign is kept: 370 becomes 10 and -370 becomes -10.
float withoutWholeTurns(float degrees) { return std::fmod(degrees, 360.f); }

}  // namespace

Action perform(const TimedStep& step) {
    // The copy frees the caller's step, which may be a temporary.
    return Action([model = std::shared_ptr<const TimedStep>(step.copy())](const Easing& easing) {
        return std::make_unique<TimedPerformance>(model->copy(), easing);
    });
}

Action delay(float seconds) {
    return tween(seconds, [](Node&) { return [](float) {}; });
}

Action moveTo(float seconds, Vec2 position) { return jumpTo(seconds, position, 0); }

Action moveBy(float seconds, Vec2 offset) { return jumpBy(seconds, offset, 0); }

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.position()](float progress) {
            node.setPosition(blend(from, position, progress) + hop(progress, height, jumps));
        };
    });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return tween(seconds, [=](Node& node) {
        // Following what others did to the node, instead of summing increments, keeps rounding from piling up.
        return [=, &node, origin = node.position(), written = node.position()](float progress) mutable {
            // If this step last wrote 110 and something else has since moved the node to 115, the
            // origin shifts by 5 and both movements count.
            origin += node.position() - written;
            written = origin + offset * progress + hop(progress, height, jumps);
            node.setPosition(written);
        };
    });
}

Action scaleTo(float seconds, float scale) { return scaleTo(seconds, Vec2{scale, scale}); }

Action scaleTo(float seconds, Vec2 scale) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = Vec2{node.scale(), node.scaleY()}](float progress) {
            node.setScale(blend(from, scale, progress));
        };
    });
}

Action rotateTo(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        // The turn does not look for the shorter way: from 350 to 0 it goes back through all 350
        // degrees.
        return [=, &node, from = withoutWholeTurns(node.rotation())](float progress) {
            node.setRotation(blend(from, degrees, progress));
        };
    });
}

Action rotateBy(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.rotation()](float progress) { node.setRotation(from + degrees * progress); };
    });
}

Action turnTo(float seconds, Vec2 degrees) {
    return tween(seconds, [=](Node& node) {
        const Vec2 from{withoutWholeTurns(node.turn().x), withoutWholeTurns(node.turn().y)};
        return [=, &node](float progress) { node.setTurn(blend(from, degrees, progress)); };
    });
}

Action fadeTo(float seconds, int opacity) {
    return tween(seconds, [to = static_cast<float>(opacity)](Node& node) {
        return [=, &node, from = static_cast<float>(node.opacity())](float progress) {
            // An easing that overshoots would otherwise push the opacity out of its range.
            node.setOpacity(static_cast<int>(std::clamp(blend(from, to, progress), 0.f, 255.f)));
        };
    });
}

Action animate(float secondsEach, const std::vector<std::string>& pictures) {
    std::vector<Action> frames;
    frames.reserve(pictures.size());
    // The last picture gets its delay too, so three pictures at 0.1 seconds take 0.3.
    for (const std::string& picture : pictures) frames.push_back(sequence(changePicture(picture), delay(secondsEach)));
    return sequence(std::move(frames));
}

Action call(std::function<void()> callback) {
    return instantly([callback = std::move(callback)](Node&) { callback(); });
}

Action show() {
    return instantly([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instantly([](Node& node) { node.setVisible(false); });
}

Action place(Vec2 position) { return moveTo(0, position); }

Action changePicture(const std::string& picture) {
    // Holding the picture lets it be decoded before its turn comes.
    return instantly([held = pictures().get(picture)](Node& node) {
        // On a node that is not a sprite this does nothing.
        if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setPicture(held->name());
    });
}

Action playSound(const std::string& file) {
    return call([file] { audio::play(file); });
}

}  // namespace engine
