/*
 * Compares each frame's list with the one before, from the back, and counts for how many frames
 * the leading items have stayed the same. Once enough of them are still, the plan asks for them to
 * be drawn into the texture. The larger count is recorded at once, so the caller must do that
 * drawing in the same frame.
 */
#include "engine/render/scenery.hpp"

#include <algorithm>

#include "engine/render/picture.hpp"

namespace engine {
namespace {

constexpr int kFramesToCountAsStill = 6;
constexpr float kLeastScreensSaved = 0.15f;

bool isPlain(const DrawList::Item& item) {
    return item.mark.picture && !item.mark.material && !item.mark.isAdditive && !item.context.mask;
}

/// How many times over the items fill the view.
float screensOf(std::span<const DrawList::Item> items, const Rect& view) {
    float screens = 0;
    for (const auto& [context, mark] : items) {
        const Rect shown = mark.toWorld.apply(mark.part).overlap(context.window);
        const Vec2 share = shown.size() / view.size();
        screens += share.x * share.y;
    }
    return screens;
}

}  // namespace

bool Scenery::Sighting::matches(const DrawList::Item& item) const {
    const auto& [context, mark] = item;
    return isPlain(item) && picture.lock().get() == mark.picture && part == mark.part && toWorld == mark.toWorld &&
           color == mark.color && opacity == context.opacity && window == context.window;
}

Scenery::Plan Scenery::planFor(const DrawList& list) {
    const std::span<const DrawList::Item> items = list.items();
    std::size_t same = 0;
    while (same < std::min(items.size(), sightings_.size()) && sightings_[same].matches(items[same])) ++same;
    // One of the items in the texture has changed or gone, so none of its contents can be used.
    if (same < keptCount_) forget();

    sightings_.resize(same);
    // Later sightings are never older than earlier ones, so the still ones form an unbroken run
    // from the back. An item first seen in frame 1 joins them in frame 6.
    std::size_t still = 0;
    for (Sighting& sighting : sightings_) {
        sighting.frames = std::min(sighting.frames + 1, kFramesToCountAsStill);
        if (sighting.frames == kFramesToCountAsStill) ++still;
    }
    for (const auto& item : items.subspan(same)) {
        // The texture can only stand for an unbroken run, so nothing beyond the first unsuitable
        // item is watched.
        if (!isPlain(item)) break;
        const auto& [context, mark] = item;
        sightings_.push_back(
            {mark.picture->weak_from_this(), mark.part, mark.toWorld, mark.color, context.opacity, context.window});
    }

    // Showing the texture fills the screen once. A first run covering 1.1 screens saves 0.1 and is
    // left alone, while one of 1.2 is taken. Later additions need to cover just 0.15.
    const float costOfTheTexture = keptCount_ == 0 ? 1 : 0;
    const float saved = screensOf(items.subspan(keptCount_, still - keptCount_), list.view()) - costOfTheTexture;
    if (saved < kLeastScreensSaved) return {keptCount_, false};
    keptCount_ = still;
    return {keptCount_, true};
}

}  // namespace engine
