#pragma once

#include "engine/core/color.hpp"
#include "engine/scene/animated_node.hpp"
#include "engine/skeleton/skeleton_file.hpp"

namespace engine {

/// A tree of bones that carry pictures in slots. The node has no size; its position is the skeleton's origin.
class Skeleton final : public AnimatedNode {
public:
    /// A slot's colour belongs to this instance and to the game: no animation changes it.
    struct Slot {
        std::string name;
        Color color;
    };

    Skeleton(const std::string& jsonFile, const std::string& atlasFile);

    /// Starts an animation from its beginning. Higher tracks win. One that does not loop holds its last pose.
    void play(int track, const std::string& animation, bool loops);
    /// Empty if nothing was played on that track.
    [[nodiscard]] std::string animationOn(int track) const;
    /// Slows the animations, not the node's actions.
    void setTimeScale(float scale) { timeScale_ = scale; }

    /// Back to front.
    [[nodiscard]] const std::vector<Slot>& slots() const { return slots_; }
    /// Names are case-sensitive. Null for an unknown one.
    [[nodiscard]] Slot* findSlot(std::string_view name);
    /// An unknown slot is skipped.
    void setSlotAlpha(std::string_view name, float alpha);
    /// 0 for an unknown slot.
    [[nodiscard]] float slotAlpha(std::string_view name) const;

    void advance(float seconds) override;

private:
    struct Track {
        std::string name;
        const SkeletonFile::Animation* animation;
        bool loops;
        float time;
    };
    struct Pose {
        std::vector<Transform> bones;
        std::vector<bool> shown;
    };

    [[nodiscard]] Pose pose() const;
    void paint(DrawList& list, const DrawContext& context) override;
    [[nodiscard]] Rect paintedArea() const override { return Rect::everywhere(); }

    std::string fileName_;
    SkeletonFile file_;
    std::vector<Slot> slots_;
    std::map<int, Track> tracks_;
    float timeScale_ = 1;
};

inline Skeleton* addSkeleton(Node& parent, const std::string& jsonFile, const std::string& atlasFile, Vec2 position,
                             const Setup& setup = {}) {
    return parent.add(std::make_unique<Skeleton>(jsonFile, atlasFile), position, setup);
}

}  // namespace engine
