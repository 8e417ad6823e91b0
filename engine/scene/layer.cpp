#include "engine/scene/layer.hpp"

#include "engine/scene/director.hpp"

namespace engine {

Layer::Layer() {
    setSize(director().windowSize());
    placeByCorner();
}

}  // namespace engine
