/*
 * Layers take the window's size once, when built; a later design size does not resize them.
 */
#include "engine/scene/layer.hpp"

#include "engine/render/picture_cache.hpp"
#include "engine/scene/director.hpp"

namespace engine {

Layer::Layer() {
    setSize(director().windowSize());
    placeByCorner();
}

Scene::Scene() : picturesAskedForBefore_(pictures().requestCount()) {}

}  // namespace engine
