#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace engine {

class Node;

/// Maps a share of the time, 0 to 1, to a share of the way.
using Easing = std::function<float(float)>;

/// One playing of an action on one node.
class Performance {
public:
    /// What a step may touch. `stopped` turns true as soon as a callback stops the action.
    struct Stage {
        Node& node;
        const bool& stopped;
    };

    virtual ~Performance() = default;
    /// Plays `seconds` more. Returns the time left over if it came to its end.
    virtual std::optional<double> advance(const Stage& stage, double seconds) = 0;
    /// The action is stopped before its end.
    virtual void abandon(Node& /*node*/) {}
};

/// Something that a node can do over time. It is a value: cheap to copy, and each run plays it afresh.
/// The functions in actions.hpp build them.
class Action {
public:
    /// Starts a performance whose timed steps are all eased by the easing given, which may be empty.
    using Starter = std::function<std::unique_ptr<Performance>(const Easing&)>;

    explicit Action(Starter starter) : starter_(std::make_shared<const Starter>(std::move(starter))) {}
    [[nodiscard]] std::unique_ptr<Performance> start(const Easing& easing = {}) const { return (*starter_)(easing); }

private:
    std::shared_ptr<const Starter> starter_;
};

/// A step of fixed length. Derive from it to define an action, and pass an object to `perform`.
class TimedStep {
public:
    explicit TimedStep(float seconds) : seconds_(seconds) {}
    virtual ~TimedStep() = default;

    [[nodiscard]] float duration() const { return seconds_; }
    /// A step like this one that has not run.
    [[nodiscard]] virtual std::unique_ptr<TimedStep> copy() const = 0;
    /// The step that undoes this one; by default the same again.
    [[nodiscard]] virtual std::unique_ptr<TimedStep> reverse() const { return copy(); }

    /// Its turn has come.
    virtual void start(Node& /*node*/) {}
    /// `progress` may overshoot under an easing, and is exactly 1 in the last call.
    virtual void update(Node& /*node*/, float /*progress*/) {}
    /// It has ended, or the node's actions were stopped while it ran.
    virtual void stop(Node& /*node*/) {}

private:
    float seconds_;
};

}  // namespace engine
