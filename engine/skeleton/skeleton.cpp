/*
 * Plays keyframed animations on a tree of bones and draws the pictures that hang from them. play()
 * puts an animation on a numbered track, advance() moves the tracks' clocks, and paint() asks
 * pose() for the bones and visible slots of that moment. The pose is worked out afresh from the
 * track times and is not stored. Slot colours live apart from it in slots_, which runs parallel to
 * file_.slots.
 */
#include "engine/skeleton/skeleton.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/asset_folder.hpp"
#include "engine/render/draw_list.hpp"

namespace engine {

Skeleton::Skeleton(const std::string& jsonFile, const std::string& atlasFile)
    : fileName_(jsonFile), file_(SkeletonFile::load(jsonFile, atlasFile)) {
    // Same order and length as file_.slots, since paint() uses one index for both.
    for (const SkeletonFile::Slot& slot : file_.slots) slots_.push_back({slot.name, {.a = slot.alpha}});
}

void Skeleton::play(int track, const std::string& animation, bool loops) {
    // An unknown name leaves the track as it was. It is not reported where there are no bones, as
    // after a failed load, which has been reported already.
    if (const auto found = file_.animations.find(animation); found != file_.animations.end()) {
        // The pointer leads into file_.animations, which does not change after construction.
        tracks_[track] = {animation, &found->second, loops, 0};
    } else if (!file_.bones.empty()) {
        assets().reportFailure(fileName_, "it has no animation \"" + animation + "\"");
    }
}

std::string Skeleton::animationOn(int track) const { return tracks_.contains(track) ? tracks_.at(track).name : ""; }

Skeleton::Slot* Skeleton::findSlot(std::string_view name) {
    const auto found = std::ranges::find(slots_, name, &Slot::name);
    return found == slots_.end() ? nullptr : &*found;
}

void Skeleton::setSlotAlpha(std::string_view name, float alpha) {
    if (Slot* slot = findSlot(name)) slot->color.a = alpha;
}

float Skeleton::slotAlpha(std::string_view name) const {
    const auto found = std::ranges::find(slots_, name, &Slot::name);
    return found == slots_.end() ? 0 : found->color.a;
}

void Skeleton::advance(float seconds) {
    for (auto& [number, track] : tracks_) {
        const float time = track.time + seconds * timeScale_;
        const float duration = track.animation->duration;
        // fmod keeps the overshoot: with a duration of 2, a time of 2.2 becomes 0.2 in a loop and
        // 2 otherwise. The loader refuses durations that are not above 0, so nothing is divided by
        // zero.
        track.time = track.loops ? std::fmod(time, duration) : std::min(time, duration);
    }
}

Skeleton::Pose Skeleton::pose() const {
    struct Joint {
        float angle = 0;
        Vec2 offset{0, 0};
        Vec2 scale{1, 1};
    };
    std::vector<Joint> joints(file_.bones.size());
    Pose pose;
    for (const SkeletonFile::Slot& slot : file_.slots) pose.shown.push_back(slot.shown);

    // The map runs from low to high track numbers and a later value overwrites, without blending.
    // If track 0 turns and moves a bone and track 1 only turns it, the move of track 0 remains.
    for (const auto& [number, track] : tracks_) {
        for (const SkeletonFile::Channel& channel : track.animation->channels) {
            const Vec2 value = channel.valueAt(track.time);
            switch (channel.property) {
                case SkeletonFile::Property::Rotate: joints[channel.target].angle = value.x; break;
                case SkeletonFile::Property::Move: joints[channel.target].offset = value; break;
                case SkeletonFile::Property::Scale: joints[channel.target].scale = value; break;
                case SkeletonFile::Property::Show: pose.shown[channel.target] = value.x != 0; break;
            }
        }
    }

    for (const SkeletonFile::Bone& bone : file_.bones) {
        // One transform is added per turn, so the size so far is the index of this bone.
        const Joint& joint = joints[pose.bones.size()];
        const Transform own = Transform::about(bone.pivot, bone.pivot + joint.offset, joint.scale, joint.angle);
        // A parent stands before its children, so its transform is ready. The first bone names
        // itself as parent and must not look it up.
        pose.bones.push_back(pose.bones.empty() ? own : pose.bones[bone.parent] * own);
    }
    return pose;
}

void Skeleton::paint(DrawList& list, const DrawContext& context) {
    const Pose now = pose();
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        const SkeletonFile::Slot& slot = file_.slots[index];
        if (!slot.page || !now.shown[index]) continue;
        // Brings the region's minimum to the slot's corner: from (3, 1) to (-2, 5) is a shift by
        // (-5, 4).
        const Transform fromPage = Transform::shift(slot.corner - slot.region.min);
        list.add(context, {.picture = slot.page.get(),
                           .part = slot.region,
                           .toWorld = context.toWorld * now.bones[slot.bone] * fromPage,
                           .color = slots_[index].color});
    }
}

}  // namespace engine
