/*
 * Queues touches and keys as they come in and replays them to a scene's listeners when dispatch is
 * called. press, move and the ending calls only append to events_, while isDown_ and finger_ let
 * one finger through at a time. dispatch takes the events in order, keeps touch_ current and
 * remembers in claimers_ the nodes that accepted the press. Those are plain pointers, so
 * forgetClaimers has to be called when the scene goes.
 */
#include "engine/input/input.hpp"

#include <algorithm>
#include <utility>

#include "engine/scene/node.hpp"

namespace engine {
namespace {

// Relies on children sorted by rising z, since the first negative one ends the first loop.
// Children with z of -1, 0 and 2 give the order 2, 0, the node itself, -1.
void collectListeners(Node& node, std::vector<Node*>& frontToBack) {
    auto child = node.children().rbegin();
    for (; child != node.children().rend() && (*child)->z() >= 0; ++child) collectListeners(**child, frontToBack);
    if (node.touchListener() || node.keyListener()) frontToBack.push_back(&node);
    for (; child != node.children().rend(); ++child) collectListeners(**child, frontToBack);
}

std::vector<Node*> listenersOf(Node& scene) {
    std::vector<Node*> frontToBack;
    collectListeners(scene, frontToBack);
    return frontToBack;
}

}  // namespace

void Input::press(Vec2 location, Finger finger) {
    if (std::exchange(isDown_, true)) return;
    finger_ = finger;
    events_.push_back({Kind::Press, location});
}

void Input::move(Vec2 location, Finger finger) {
    if (!isDown_ || finger != finger_) return;
    // Only neighbouring moves merge, so a move never slips past a press or an end.
    if (!events_.empty() && events_.back().kind == Kind::Move) events_.pop_back();
    events_.push_back({Kind::Move, location});
}

void Input::release(Finger finger) {
    if (finger == finger_) releaseAny();
}

void Input::releaseAny() { endTouch(Kind::Release); }

void Input::cancel() { endTouch(Kind::Cancel); }

void Input::endTouch(Kind kind) {
    // With no finger down nothing is queued, so a press gets one end at most.
    if (std::exchange(isDown_, false)) events_.push_back({kind});
}

void Input::releaseKey(Key key) { events_.push_back({.kind = Kind::KeyRelease, .key = key}); }

void Input::dispatch(Node& scene, const std::function<bool()>& isOpen) {
    for (bool hasMoved = false; !events_.empty() && isOpen();) {
        const Event event = events_.front();
        // The second move stays at the front, and everything behind it waits too, which keeps the
        // order. Of move, release, press, move, the last is left for the next call.
        if (event.kind == Kind::Move && std::exchange(hasMoved, true)) return;
        events_.pop_front();
        switch (event.kind) {
            case Kind::Press:
                touch_ = {event.location, event.location, event.location};
                offerTouch(scene, isOpen);
                break;
            case Kind::Move:
                if (event.location == touch_.location) break;
                touch_.previous = std::exchange(touch_.location, event.location);
                tellClaimers(&TouchListener::moved, isOpen);
                break;
            case Kind::Release:
            case Kind::Cancel:
                tellClaimers(event.kind == Kind::Release ? &TouchListener::ended : &TouchListener::cancelled, isOpen);
                forgetClaimers();
                break;
            case Kind::KeyRelease:
                for (const Node* node : listenersOf(scene)) {
                    if (const auto listener = node->keyListener(); listener && isOpen()) (*listener)(event.key);
                }
                break;
        }
    }
}

// Listeners are held by copy of their pointer, since a callback may replace the very listener that is running.

void Input::offerTouch(Node& scene, const std::function<bool()>& isOpen) {
    for (Node* node : listenersOf(scene)) {
        const auto listener = node->touchListener();
        // isOpen is asked again before each handler, because the one before may have closed the
        // scene.
        if (!listener || !listener->began || !isOpen() || !listener->began(touch_)) continue;
        claimers_.push_back(node);
        if (listener->swallows) return;
    }
}

void Input::tellClaimers(Handler handler, const std::function<bool()>& isOpen) {
    for (const Node* node : claimers_) {
        const auto listener = node->touchListener();
        if ((*listener).*handler && isOpen()) ((*listener).*handler)(touch_);
    }
}

}  // namespace engine
