#pragma once

#include "engine/scene/node.hpp"

namespace engine {

/// A window-sized group. It is placed by its lower left corner, but scales about its anchor, by default its centre.
class Layer : public Node {
public:
    Layer();
};

inline Layer* addLayer(Node& parent, Vec2 position = {0, 0}, const Setup& setup = {}) {
    return parent.add(std::make_unique<Layer>(), position, setup);
}

/// The root of a tree that the director can run.
class Scene final : public Layer {
public:
    Scene();

    /// A scene that holds one new layer.
    template <class Content>
    [[nodiscard]] static std::unique_ptr<Scene> of(const std::string& name) {
        auto scene = std::make_unique<Scene>();
        scene->setName(name);
        scene->add(std::make_unique<Content>());
        return scene;
    }

    /// The layer that it was made of, or null if that is of another class.
    template <class Content = Layer>
    [[nodiscard]] Content* content() const {
        return children().empty() ? nullptr : dynamic_cast<Content*>(children().front().get());
    }

    /// How many pictures had been asked for when its build began. What it asks for from then on is its own, and
    /// outlives the scene that it replaces.
    [[nodiscard]] std::uint64_t picturesAskedForBefore() const { return picturesAskedForBefore_; }

private:
    std::uint64_t picturesAskedForBefore_;
};

}  // namespace engine
