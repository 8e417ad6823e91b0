#pragma once

#include <string>

#include "engine/render/draw_list.hpp"

namespace engine {

/// A picture of some nodes. It starts clear and has one pixel for each unit of its area, truncated.
class RenderTexture {
public:
    /// `area` is in the space of the nodes' parents.
    explicit RenderTexture(const Rect& area) : list_(area) {}

    /// Draws the node, even if it is hidden, over those given before.
    void draw(Node& node);
    /// Saves a PNG with alpha under that name in the writable folder. It is encoded and written in the background,
    /// and a failure is logged. Call it before any of the nodes changes its picture.
    void save(const std::string& name);

private:
    DrawList list_;
};

}  // namespace engine
