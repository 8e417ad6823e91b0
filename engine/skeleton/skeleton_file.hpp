#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.hpp"

namespace engine {

class Picture;

/// What a skeleton's .json and .atlas hold; docs/formats.md describes them. Points are in the skeleton's own space.
struct SkeletonFile {
    struct Bone {
        std::size_t parent;  // an earlier bone; for the first, itself
        Vec2 pivot;
    };
    struct Slot {
        std::string name;
        std::size_t bone = 0;
        float alpha = 1;
        bool shown = true;
        std::shared_ptr<Picture> page{};  // null if the slot shows nothing
        Rect region{};
        Vec2 corner{0, 0};
    };
    enum class Property { Rotate, Move, Scale, Show };
    struct Keyframe {
        float time;
        Vec2 value;
    };
    struct Channel {
        Property property;
        std::size_t target;  // a slot for Show, otherwise a bone
        std::vector<Keyframe> keys;

        /// Eased between the keys, except for Show, which holds each until the next.
        [[nodiscard]] Vec2 valueAt(float time) const;
    };
    struct Animation {
        float duration;
        std::vector<Channel> channels;
    };

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, Animation> animations;

    /// If either file cannot be loaded, it is reported and the skeleton is empty.
    [[nodiscard]] static SkeletonFile load(const std::string& jsonName, const std::string& atlasName);
};

}  // namespace engine
