#pragma once

#include "engine/scene/animated_node.hpp"

namespace engine {

/// A window onto larger content, which scrolls along one axis and opens at its top left. It is anchored at its centre
/// and swallows the touches inside it.
class ScrollView final : public AnimatedNode {
public:
    enum class Axis { Horizontal, Vertical };

    ScrollView(Vec2 windowSize, Vec2 contentSize, Axis axis);

    /// Add the children here; its origin is the content's lower left corner.
    [[nodiscard]] Node& content() const { return *content_; }
    /// Whether the content can be pulled past its ends, to spring back.
    void setBounces(bool bounces) { bounces_ = bounces; }

    /// 0 at the left or top end, 100 at the other.
    [[nodiscard]] float percent() const { return range_ > 0 ? 100 * offset_ / range_ : 0; }
    /// Scrolls at constant speed, until a drag interrupts it.
    void scrollToPercent(float percent, float seconds);

    // A button inside passes its touch on through these.

    void grab();
    /// Returns whether the finger has gone far enough to be dragging.
    bool drag(const Touch& touch);
    void release();

    void advance(float seconds) override;

private:
    struct Glide {
        float target;
        float secondsLeft;
    };

    void coast(float seconds);
    void setOffset(float offset);
    /// How far the offset lies past an end.
    [[nodiscard]] float excess() const;
    void confine(DrawContext& context) override;

    Node* content_;
    Vec2 home_;       // the content's position at offset 0
    Vec2 direction_;  // in which it moves as the offset grows
    float range_;
    float offset_ = 0;
    float lastFrameOffset_ = 0;
    float speed_ = 0;
    std::optional<Glide> glide_;
    bool bounces_ = false;
    bool isHeld_ = false;
    bool isDragged_ = false;
};

}  // namespace engine
