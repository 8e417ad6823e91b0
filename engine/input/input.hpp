#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/input/touch.hpp"

namespace engine {

class Node;

/// Collects the host's events and hands them to the scene's listeners, front to back, once a frame.
///
/// One finger plays at a time. It moves at most once a frame and not at all while it rests, since scenes count moves.
class Input {
public:
    using Finger = std::int64_t;

    void press(Vec2 location, Finger finger = 0);
    void move(Vec2 location, Finger finger = 0);
    void release(Finger finger = 0);
    /// Ends the touch, whichever finger makes it.
    void releaseAny();
    void cancel();
    void releaseKey(Key key);

    /// Delivers what was collected, as long as `isOpen` holds.
    void dispatch(Node& scene, const std::function<bool()>& isOpen);
    /// The scene is gone; the rest of the present touch goes to nobody.
    void forgetClaimers() { claimers_.clear(); }

private:
    enum class Kind { Press, Move, Release, Cancel, KeyRelease };
    struct Event {
        Kind kind;
        Vec2 location{0, 0};
        Key key = Key::Other;
    };
    using Handler = std::function<void(const Touch&)> TouchListener::*;

    void endTouch(Kind kind);
    void offerTouch(Node& scene, const std::function<bool()>& isOpen);
    void tellClaimers(Handler handler, const std::function<bool()>& isOpen);

    std::deque<Event> events_;
    bool isDown_ = false;
    Finger finger_ = 0;
    Touch touch_;
    std::vector<Node*> claimers_;
};

}  // namespace engine
