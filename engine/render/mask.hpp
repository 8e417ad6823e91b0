#pragma once

#include <memory>

#include "engine/render/gl_objects.hpp"
#include "engine/render/stroke.hpp"

namespace engine {

/// A drawing's coverage, which the renderer brings up to date when something is drawn through it.
struct Mask {
    const Drawing* drawing;
    Vec2 size;
    Transform toWorld{};
    std::unique_ptr<RenderTarget> target{};
    int paintedEdition = -1;
    std::size_t paintedStrokes = 0;
};

}  // namespace engine
