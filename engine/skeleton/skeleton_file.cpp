/*
 * Reads an atlas and a skeleton from JSON into indexed structures, and evaluates animation
 * channels at a given time. The atlas comes first because slots look up their regions in it; then
 * bones, slots and animations follow, each resolving names against what was read before. A missing
 * field, wrong type or unknown name throws, and tryToRead() turns that into a report and an empty
 * result. So a skeleton is loaded whole or not at all.
 */
#include "engine/skeleton/skeleton_file.hpp"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/asset_folder.hpp"
#include "engine/render/picture_cache.hpp"

namespace engine {
namespace {

using Json = nlohmann::json;
using Property = SkeletonFile::Property;
using Indices = std::map<std::string, std::size_t>;

struct Region {
    std::shared_ptr<Picture> page;
    Rect part;
};
using Atlas = std::map<std::string, Region>;

/// The result of `interpret` for the named file, or nothing if that or the parser throws.
template <class Interpret>
auto tryToRead(const std::string& name, Interpret interpret) -> std::optional<decltype(interpret(Json()))> {
    try {
        std::ifstream stream(assets().pathOf(name));
        // A stream that fails to open does not throw by itself; this gives the report a clearer
        // reason than a parse error.
        if (!stream) throw std::runtime_error("there is no such file");
        return interpret(Json::parse(stream));
    } catch (const std::exception& fault) {
        assets().reportFailure(name, fault.what());
        return std::nullopt;
    }
}

Vec2 point(const Json& list, std::size_t first = 0) {
    // at() throws on a list that is too short, where [] would not check.
    return {list.at(first).get<float>(), list.at(first + 1).get<float>()};
}

Atlas readAtlas(const Json& json) {
    Atlas atlas;
    for (const auto& [name, place] : json.at("regions").items()) {
        // A place is a list of page index, left, top, width and height, the last four in pixels.
        const auto page = pictures().get(json.at("pages").at(place.at(0).get<std::size_t>()));
        const Vec2 topLeft = point(place, 1) / Picture::kPixelsPerUnit;
        const Vec2 size = point(place, 3) / Picture::kPixelsPerUnit;
        // The file measures down from the top of the page, Rect up from the bottom. On a page 10
        // units high, a region 3 high whose top is at 2 gets its corner at 10 - 2 - 3 = 5.
        const Vec2 corner{topLeft.x, page->size().y - topLeft.y - size.y};
        atlas[name] = {page, {corner, corner + size}};
    }
    return atlas;
}

SkeletonFile::Slot readSlot(const Json& json, const Indices& bones, const Atlas& atlas) {
    SkeletonFile::Slot slot{json.at("name"), bones.at(json.at("bone")), json.at("alpha"), json.at("shown")};
    // Without a region the page stays null, and Skeleton::paint() passes over the slot.
    if (json.contains("region")) {
        const Region& region = atlas.at(json.at("region"));
        slot.page = region.page;
        slot.region = region.part;
        slot.corner = point(json.at("corner"));
    }
    return slot;
}

SkeletonFile::Keyframe readKey(const Json& key, Property property) {
    // Visibility travels as 1 or 0 in x, which Skeleton::pose() compares with 0. An angle uses x
    // alone too.
    if (property == Property::Show) return {key.at(0), {key.at(1).get<bool>() ? 1 : 0, 0}};
    return {key.at(0), property == Property::Rotate ? Vec2{key.at(1).get<float>(), 0} : point(key, 1)};
}

SkeletonFile::Animation readAnimation(const Json& json, const Indices& bones, const Indices& slots) {
    static const std::map<std::string, Property> kProperties{
        {"rotate", Property::Rotate}, {"move", Property::Move}, {"scale", Property::Scale}, {"show", Property::Show}};
    SkeletonFile::Animation animation{json.at("duration"), {}};
    if (!(animation.duration > 0)) throw std::runtime_error("an animation takes no time");
    for (const auto& [field, property] : kProperties) {
        if (!json.contains(field)) continue;
        for (const auto& [target, keys] : json.at(field).items()) {
            // Show names a slot, the other properties a bone; the index is only meaningful in that
            // list.
            SkeletonFile::Channel channel{property, (property == Property::Show ? slots : bones).at(target), {}};
            for (const Json& key : keys) channel.keys.push_back(readKey(key, property));
            // valueAt() searches by time and needs this order. Being stable, the sort lets the
            // later of two keys with equal times win from that time on.
            std::ranges::stable_sort(channel.keys, {}, &SkeletonFile::Keyframe::time);
            // valueAt() reads a key without checking that there is one, so empty channels are
            // dropped here.
            if (!channel.keys.empty()) animation.channels.push_back(std::move(channel));
        }
    }
    return animation;
}

SkeletonFile readSkeleton(const Json& json, const Atlas& atlas) {
    SkeletonFile file;
    Indices bones;
    Indices slots;
    for (const Json& bone : json.at("bones")) {
        // Only bones read so far can be found, so a parent listed after its child fails the load.
        // Skeleton::pose() relies on this order.
        const std::size_t parent = file.bones.empty() ? 0 : bones.at(bone.at("parent"));
        bones[bone.at("name")] = file.bones.size();
        file.bones.push_back({parent, point(bone.at("pivot"))});
    }
    for (const Json& slot : json.at("slots")) {
        slots[slot.at("name")] = file.slots.size();
        file.slots.push_back(readSlot(slot, bones, atlas));
    }
    for (const auto& [name, animation] : json.at("animations").items()) {
        file.animations[name] = readAnimation(animation, bones, slots);
    }
    return file;
}

}  // namespace

Vec2 SkeletonFile::Channel::valueAt(float time) const {
    // The first key later than the given time; a key at exactly that time counts as passed.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    // Before the first key its value already holds.
    if (next == keys.begin()) return next->value;
    const Keyframe& last = *std::prev(next);
    if (next == keys.end() || property == Property::Show) return last.value;
    // The divisor is above 0, because last.time <= time < next->time.
    const float share = (time - last.time) / (next->time - last.time);
    // Eases in and out. Between 0 at 0 s and 10 at 2 s, a time of 0.5 gives a share of 0.25, eased
    // to 0.15625, so the value is 1.5625.
    return last.value + (next->value - last.value) * (share * share * (3 - 2 * share));
}

SkeletonFile SkeletonFile::load(const std::string& jsonName, const std::string& atlasName) {
    const std::optional<Atlas> atlas = tryToRead(atlasName, readAtlas);
    if (!atlas) return {};
    return tryToRead(jsonName, [&](const Json& json) { return readSkeleton(json, *atlas); }).value_or(SkeletonFile());
}

}  // namespace engine
