#pragma once

#include "engine/scene/draw_node.hpp"

namespace engine {

struct Mask;

/// Shows its children only where its stencil has been drawn on, within a window's size of its origin.
/// Each dot is painted into a mask once, so a full stencil costs no more a frame than one with a single dot.
class ClipNode final : public Node {
public:
    ClipNode();
    ~ClipNode() override;

    /// Draw on it in this node's space, with opaque colours.
    [[nodiscard]] DrawNode& stencil() { return stencil_; }

private:
    void confine(DrawContext& context) override;

    DrawNode stencil_;
    std::unique_ptr<Mask> mask_;
};

inline ClipNode* addClipNode(Node& parent, const Setup& setup = {}) {
    return parent.add(std::make_unique<ClipNode>(), {0, 0}, setup);
}

}  // namespace engine
