#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/actions/timeline.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/layer.hpp"

namespace engine {

class AnimatedNode;

/// A rectangle of the device frame; `top` counts down from its upper edge.
struct PixelRect {
    int left;
    int top;
    int width;
    int height;

    bool operator==(const PixelRect&) const = default;
};

/// Runs one scene at a time, frame by frame.
class Director {
public:
    /// Seconds since any fixed moment.
    using Clock = std::function<double()>;

    explicit Director(Clock clock) : clock_(std::move(clock)) {}

    /// One frame: posted work, input, actions, timers, animated nodes, the change of scene. Drawing is up to the host.
    void tick();
    /// What the present frame shows.
    [[nodiscard]] DrawList drawList();

    /// Runs `scene` from the end of this frame on. The old one gets no more input or time, and then it is destroyed.
    void replaceScene(std::unique_ptr<Scene> scene) { nextScene_ = std::move(scene); }
    /// Null before the first frame.
    [[nodiscard]] Scene* scene() const { return scene_.get(); }
    /// Called whenever a scene is left, also for the last when the program ends.
    void onSceneLeft(std::function<void()> callback) { onSceneLeft_ = std::move(callback); }
    /// Drawn over every scene. No time passes for it and it gets no input.
    [[nodiscard]] Node& overlay() { return *overlay_; }

    /// Stops actions, timers and animated nodes. Drawing, input, posted work and changes of scene go on.
    void pause() { isPaused_ = true; }
    void resume() { isPaused_ = false; }
    [[nodiscard]] bool isPaused() const { return isPaused_; }

    /// Switches the frames off and on altogether, which never ends a pause.
    void stopFrames() { hasFrames_ = false; }
    void startFrames();
    [[nodiscard]] bool hasFrames() const { return hasFrames_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    [[nodiscard]] float frameInterval() const { return frameInterval_; }

    /// Asks the host to end the program. For a host that goes on, as a replay does, so does the game.
    void quit() { isQuitting_ = true; }
    [[nodiscard]] bool isQuitting() const { return isQuitting_; }
    /// Leaves and destroys the scene.
    void shutDown();

    /// From now on the world is this large, stretched over the frame in x and y separately.
    void setDesignSize(Vec2 size) { designSize_ = size; }
    /// The design size; before there is one, the device frame in pixels.
    [[nodiscard]] Vec2 windowSize() const;
    /// Each of the four numbers is truncated.
    [[nodiscard]] PixelRect toPixels(const Rect& worldRect) const;

    [[nodiscard]] Input& input() { return input_; }
    [[nodiscard]] Timeline& actions() { return actions_; }
    [[nodiscard]] Timeline& timers() { return timers_; }
    [[nodiscard]] std::vector<AnimatedNode*>& animatedNodes() { return animatedNodes_; }

private:
    [[nodiscard]] bool isSceneStaying() const { return scene_ && !nextScene_; }
    void passTime(double seconds);
    /// Also drops the unused pictures that were last asked for within the first `picturesToRelease`.
    void leaveScene(std::uint64_t picturesToRelease);

    Clock clock_;
    std::optional<double> lastTick_;  // empty when the time since then is not the game's
    float frameInterval_ = 1.f / 60;
    std::optional<Vec2> designSize_;
    bool isPaused_ = false;
    bool hasFrames_ = true;
    bool isQuitting_ = false;
    Input input_;
    Timeline actions_;
    Timeline timers_;
    std::vector<AnimatedNode*> animatedNodes_;
    std::function<void()> onSceneLeft_;
    std::unique_ptr<Node> overlay_ = std::make_unique<Node>();
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> nextScene_;
};

[[nodiscard]] Director& director();

}  // namespace engine
