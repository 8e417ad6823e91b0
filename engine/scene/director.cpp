/*
 * Drives the running scene and swaps it for the next one. The swap waits for the end of `tick`, so
 * a callback may call `replaceScene` without destroying the node it runs in. Drawing is separate:
 * `drawList` passes no time, and puts the overlay above the scene.
 */
#include "engine/scene/director.hpp"

#include "engine/audio/sound_board.hpp"
#include "engine/core/mailbox.hpp"
#include "engine/platform/display.hpp"
#include "engine/platform/heap.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/picture_cache.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/typesetter.hpp"
#include "engine/scene/animated_node.hpp"

namespace engine {

void Director::tick() {
    if (!hasFrames_) return;
    const double now = clock_();
    // With no earlier tick to measure from, one nominal interval passes, by default 1/60 s.
    const double seconds = lastTick_ ? now - *lastTick_ : frameInterval_;
    lastTick_ = now;

    actions_.beginFrame();
    timers_.beginFrame();
    runPostedWork();
    if (scene_) input_.dispatch(*scene_, [this] { return isSceneStaying(); });
    passTime(seconds);
    if (nextScene_) {
        leaveScene(nextScene_->picturesAskedForBefore());
        scene_ = std::move(nextScene_);
        // The time spent on changing scenes is not charged to the new scene's first frame.
        lastTick_.reset();
    }
    soundBoard().endFrame();
}

void Director::passTime(double seconds) {
    // Asked anew for each animated node, so once one calls `replaceScene` or `pause`, the rest
    // stand still. The root test keeps out the overlay and scenes that are still being built.
    const std::function mayStep = [this](const Node& node) {
        return !isPaused_ && isSceneStaying() && &node.root() == scene_.get();
    };
    actions_.step(seconds, mayStep);
    timers_.step(seconds, mayStep);
    for (AnimatedNode* node : animatedNodes_) {
        if (mayStep(*node)) node->advance(static_cast<float>(seconds));
    }
}

// The callback comes first, while the scene still exists. The caches come after its destruction,
// because its nodes hold pictures until then.
void Director::leaveScene(std::uint64_t picturesToRelease) {
    if (!scene_) return;
    if (onSceneLeft_) onSceneLeft_();
    input_.forgetClaimers();
    scene_.reset();
    actions_.beginFrame();  // lets go of the pictures that its actions held
    actions_.releaseSpareRoom();
    timers_.releaseSpareRoom();
    renderer().releaseUnused();
    pictures().releaseUnused(picturesToRelease);
    soundBoard().device().releaseUnused();
    typesetter().releaseUnused();
    returnFreedMemory();
}

DrawList Director::drawList() {
    DrawList list({{0, 0}, windowSize()});
    if (scene_) scene_->draw(list, list.rootContext());
    DrawContext aboveAll = list.rootContext();
    aboveAll.globalZ = std::numeric_limits<float>::infinity();
    overlay_->draw(list, aboveAll);
    list.finish();
    return list;
}

void Director::startFrames() {
    hasFrames_ = true;
    lastTick_.reset();
}

void Director::shutDown() {
    runPostedWork();  // a reward that is on its way still counts
    leaveScene(pictures().requestCount());
    nextScene_.reset();
    overlay_ = std::make_unique<Node>();
}

Vec2 Director::windowSize() const { return designSize_ ? *designSize_ : display().frameSize(); }

// World y counts up and `top` counts down, hence the subtraction. With a 2048x1536 frame and a
// 1024x768 window, the density is 2, and a rectangle from (10, 20) to (110, 70) gives left 20, top
// 1396, width 200, height 100.
PixelRect Director::toPixels(const Rect& worldRect) const {
    const Vec2 frame = display().frameSize();
    const Vec2 density = frame / windowSize();
    const Vec2 size = worldRect.size() * density;
    return {static_cast<int>(worldRect.min.x * density.x), static_cast<int>(frame.y - worldRect.max.y * density.y),
            static_cast<int>(size.x), static_cast<int>(size.y)};
}

}  // namespace engine
