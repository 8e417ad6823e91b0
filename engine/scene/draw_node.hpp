#pragma once

#include "engine/render/stroke.hpp"
#include "engine/scene/node.hpp"

namespace engine {

/// Keeps round dots and round-ended segments until it is cleared.
class DrawNode final : public Node {
public:
    /// `size` is the dot's width.
    void drawDot(Vec2 center, float size, Color color = kWhite) { drawSegment(center, center, size / 2, color); }
    void drawSegment(Vec2 from, Vec2 to, float radius, Color color);
    void clear();

    [[nodiscard]] bool isEmpty() const { return drawing_.strokes.empty(); }
    [[nodiscard]] const Drawing& drawing() const { return drawing_; }

private:
    void paint(DrawList& list, const DrawContext& context) override;
    [[nodiscard]] Rect paintedArea() const override { return drawing_.hull; }

    Drawing drawing_;
};

inline DrawNode* addDrawNode(Node& parent, const Setup& setup = {}) {
    return parent.add(std::make_unique<DrawNode>(), {0, 0}, setup);
}

}  // namespace engine
