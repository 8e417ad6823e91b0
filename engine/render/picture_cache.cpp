#include "engine/render/picture_cache.hpp"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr float kScreenArea = 1024 * 768;
// A child who tries on every item would otherwise keep them all until the scene is left.
constexpr float kMostUnusedArea = 4 * kScreenArea;
constexpr int kUploadPixelsPerFrame = 128 * 1024;
// Pixels that wait for their upload take memory twice over, so the decoder does not run far ahead.
constexpr float kMostAreaUnderWay = kScreenArea * 1.25f;

float areaOf(const std::weak_ptr<Picture>& entry) {
    const auto picture = entry.lock();
    return picture ? picture->size().x * picture->size().y : 0;
}

}  // namespace

std::shared_ptr<Picture> PictureCache::get(const std::string& name) {
    Entry& entry = entries_[name];
    entry.lastRequest = ++requestCount_;
    if (!entry.picture) {
        entry.picture = std::make_shared<Picture>(name);
        requested_.push_back(entry.picture);
    }
    return entry.picture;
}

void PictureCache::releaseUnused(std::uint64_t requests) {
    std::erase_if(entries_, [requests](const auto& named) {
        return named.second.picture.use_count() == 1 && named.second.lastRequest <= requests;
    });
    std::erase_if(requested_, [](const auto& picture) { return picture.expired(); });
}

void PictureCache::keepUnusedWithinBudget() {
    std::vector<const Entry*> unused;
    for (const auto& [name, entry] : entries_) {
        if (entry.picture.use_count() == 1) unused.push_back(&entry);
    }
    std::ranges::sort(unused, std::greater(), &Entry::lastRequest);
    float area = 0;
    for (const Entry* entry : unused) {
        area += areaOf(entry->picture);
        if (area > kMostUnusedArea) entries_.erase(std::string(entry->picture->name()));
    }
}

void PictureCache::workAhead() {
    if (!requested_.empty()) {
        keepUnusedWithinBudget();
        // What was asked for last is needed soonest. Of that the largest go first, since a small picture that is
        // needed too early costs its frame little.
        std::ranges::stable_sort(requested_, std::greater(), areaOf);
        waiting_.insert(waiting_.begin(), requested_.begin(), requested_.end());
        requested_.clear();
    }
    uploadDecoded();
    startDecoding();
}

void PictureCache::decodeEarly(const std::string& name) {
    early_.push_back(get(name));
    startDecoding();
}

void PictureCache::uploadDecoded() {
    for (int uploaded = 0; !decoding_.empty() && uploaded < kUploadPixelsPerFrame;) {
        const auto picture = decoding_.front().lock();
        if (!picture || !picture->pending()) {
            decoding_.pop_front();
        } else if (picture->pending()->isDecoded()) {
            uploaded += picture->uploadBand();
        } else {
            return;
        }
    }
}

void PictureCache::startDecoding() {
    float underWay = 0;
    for (const auto& entry : decoding_) underWay += areaOf(entry);
    while (underWay < kMostAreaUnderWay && (!early_.empty() || !waiting_.empty())) {
        auto& queue = early_.empty() ? waiting_ : early_;
        const auto picture = queue.front().lock();
        queue.pop_front();
        const auto isUnderWay = [&picture](const auto& entry) { return entry.lock() == picture; };
        if (!picture || !picture->pending() || std::ranges::any_of(decoding_, isUnderWay)) continue;
        decoder_.add([wanted = std::weak_ptr(picture->pending())] {
            if (const auto pixels = wanted.lock()) pixels->decode();
        });
        decoding_.push_back(picture);
        underWay += areaOf(picture);
    }
}

}  // namespace engine
