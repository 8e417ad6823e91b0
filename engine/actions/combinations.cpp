/*
 * Builds sequence, repeat and together from two performances. A sequence is a list of steps played
 * for one cycle, and a repeat is a list of one step played for many. Each advance passes the
 * frame's seconds down to the steps and hands back what they did not use, so that no time is lost
 * between neighbours.
 */
#include <algorithm>

#include "engine/actions/actions.hpp"

namespace engine {
namespace {

using Steps = std::shared_ptr<const std::vector<Action>>;

/// Plays its steps one after another, and all of them `cycles` times.
class InTurn final : public Performance {
public:
    // An empty list gets no cycles, so advance never indexes it and returns all its time. The
    // count reads steps_, which must therefore stay declared before it.
    InTurn(Steps steps, unsigned cycles, Easing easing)
        : steps_(std::move(steps)), cyclesLeft_(steps_->empty() ? 0 : cycles), easing_(std::move(easing)) {}

    std::optional<double> advance(const Stage& stage, double seconds) override {
        for (int cyclesThisFrame = 0; cyclesLeft_ > 0;) {
            // Each step is started only when its turn comes, and afresh in every cycle.
            if (!current_) current_ = (*steps_)[index_].start(easing_);
            const std::optional<double> leftOver = current_->advance(stage, seconds);
            if (!leftOver || stage.stopped) return std::nullopt;
            current_.reset();
            // For two steps of 1 second and a frame of 1.5, the first hands back 0.5 and the
            // second plays that much.
            seconds = *leftOver;
            if (++index_ < steps_->size()) continue;
            index_ = 0;
            --cyclesLeft_;
            // The rest of this frame's time is dropped, and the cycles go on in the next frame.
            if (++cyclesThisFrame == kMostCyclesAFrame) return std::nullopt;
        }
        return seconds;
    }

    void abandon(Node& node) override {
        if (current_) current_->abandon(node);
    }

private:
    static constexpr int kMostCyclesAFrame = 10000;  // an endless cycle that takes no time must not hang the frame

    Steps steps_;
    unsigned cyclesLeft_;
    Easing easing_;
    std::size_t index_ = 0;
    std::unique_ptr<Performance> current_;
};

class AtOnce final : public Performance {
public:
    AtOnce(const std::vector<Action>& parts, const Easing& easing) {
        for (const Action& part : parts) playing_.push_back(part.start(easing));
    }

    std::optional<double> advance(const Stage& stage, double seconds) override {
        double leftOver = seconds;
        for (auto& part : playing_) {
            if (!part) continue;
            const std::optional<double> own = part->advance(stage, seconds);
            if (stage.stopped) return std::nullopt;
            if (!own) continue;
            // The part that ends last decides: parts of 1 and 3 seconds given 4 leave 3 and 1, so
            // 1 is handed on.
            leftOver = std::min(leftOver, *own);
            part.reset();
        }
        std::erase(playing_, nullptr);
        return playing_.empty() ? std::optional(leftOver) : std::nullopt;
    }

    void abandon(Node& node) override {
        for (const auto& part : playing_) {
            // A callback that stops the action makes advance return before the erase, so parts
            // that ended in that frame are still null here.
            if (part) part->abandon(node);
        }
    }

private:
    std::vector<std::unique_ptr<Performance>> playing_;
};

Action inTurn(std::vector<Action> steps, unsigned cycles) {
    return Action([steps = std::make_shared<const std::vector<Action>>(std::move(steps)),
                   cycles](const Easing& easing) { return std::make_unique<InTurn>(steps, cycles, easing); });
}

}  // namespace

Action sequence(std::vector<Action> steps) { return inTurn(std::move(steps), 1); }

Action repeat(unsigned times, Action cycle) { return inTurn({std::move(cycle)}, times); }

Action together(std::vector<Action> parts) {
    return Action([parts = std::move(parts)](const Easing& easing) { return std::make_unique<AtOnce>(parts, easing); });
}

}  // namespace engine
