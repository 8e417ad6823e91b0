#pragma once

#include <memory>
#include <span>

#include "engine/render/draw_list.hpp"

namespace engine {

/// Watches the frames for items at the back that stay as they are. Overdraw is what a frame costs without a GPU, so the
/// renderer draws those once into a texture, and from then on only that.
class Scenery {
public:
    struct Plan {
        /// How many of the first items the texture stands for.
        std::size_t count;
        bool needsDrawing;
    };

    /// Call it once for each frame.
    [[nodiscard]] Plan planFor(const DrawList& list);
    /// The texture's contents are lost.
    void forget() { keptCount_ = 0; }

private:
    /// What decides an item's looks. The picture is watched, as another may come to lie at its address.
    struct Sighting {
        std::weak_ptr<const Picture> picture;
        Rect part;
        Transform toWorld;
        Color color;
        float opacity;
        Rect window;
        int frames = 1;

        [[nodiscard]] bool matches(const DrawList::Item& item) const;
    };

    std::vector<Sighting> sightings_;
    std::size_t keptCount_ = 0;
};

}  // namespace engine
