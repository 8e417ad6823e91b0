#pragma once

#include "app/globals.hpp"
#include "engine/scene/node.hpp"

namespace game {

/// Keeps new touches out of an activity while something plays.
class TouchLock {
public:
    /// `owner` runs the timers.
    explicit TouchLock(Node& owner) : owner_(owner) {}

    [[nodiscard]] bool isSet() const { return isSet_; }
    void set() { isSet_ = true; }
    void release() { isSet_ = false; }
    /// Releases the lock then, whatever has set it in the meantime.
    void releaseAfter(float seconds) {
        owner_.after(seconds, [this] { release(); });
    }
    void holdFor(float seconds) {
        set();
        releaseAfter(seconds);
    }

private:
    Node& owner_;
    bool isSet_ = false;
};

}  // namespace game
