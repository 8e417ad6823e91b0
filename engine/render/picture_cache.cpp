#include "engine/render/picture_cache.hpp"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr float kScreenArea = 1024 * 768;
// A child who tries on every item would otherwise keep them all until the scene is left.
constexpr float kMostUnusedArea = 4 * kScreenArea;
constexpr float kUploadAreaPerFrame = kScreenArea / 8;

float areaOf(const Picture& picture) { return picture.size().x * picture.size().y; }

}  // namespace

std::shared_ptr<Picture> PictureCache::get(const std::string& name) {
    Entry& entry = entries_[name];
    entry.lastRequest = ++requestCount_;
    if (!entry.picture) {
        entry.picture = std::make_shared<Picture>(name);
        unqueued_.push_back(entry.picture);
    }
    return entry.picture;
}

void PictureCache::releaseUnused() {
    std::erase_if(entries_, [](const auto& named) { return named.second.picture.use_count() == 1; });
    std::erase_if(unqueued_, [](const auto& picture) { return picture.expired(); });
}

void PictureCache::keepUnusedWithinBudget() {
    std::vector<const Entry*> unused;
    for (const auto& [name, entry] : entries_) {
        if (entry.picture.use_count() == 1) unused.push_back(&entry);
    }
    std::ranges::sort(unused, std::greater(), &Entry::lastRequest);
    float area = 0;
    for (const Entry* entry : unused) {
        area += areaOf(*entry->picture);
        if (area > kMostUnusedArea) entries_.erase(std::string(entry->picture->name()));
    }
}

void PictureCache::workAhead() {
    if (!unqueued_.empty()) keepUnusedWithinBudget();
    for (const auto& requested : std::exchange(unqueued_, {})) {
        const auto picture = requested.lock();
        if (!picture || !picture->pending()) continue;
        decoder_.add([wanted = std::weak_ptr(picture->pending())] {
            if (const auto pixels = wanted.lock()) pixels->decode();
        });
        queued_.push_back(picture);
    }

    for (float uploaded = 0; !queued_.empty() && uploaded < kUploadAreaPerFrame; queued_.pop_front()) {
        const auto picture = queued_.front().lock();
        if (!picture || !picture->pending()) continue;
        if (!picture->pending()->isDecoded()) return;
        picture->upload();
        uploaded += areaOf(*picture);
    }
}

}  // namespace engine
