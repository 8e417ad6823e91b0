#pragma once

#include <unordered_map>

#include "engine/core/worker.hpp"
#include "engine/render/picture.hpp"

namespace engine {

/// Shares pictures by name, and decodes them ahead of need.
class PictureCache {
public:
    /// Never null.
    std::shared_ptr<Picture> get(const std::string& name);
    /// How many times a picture was asked for so far.
    [[nodiscard]] std::uint64_t requestCount() const { return requestCount_; }
    /// Drops every picture that no node or action holds and that was last asked for within the first `requests`.
    void releaseUnused(std::uint64_t requests);
    [[nodiscard]] bool has(const std::string& name) const { return entries_.contains(name); }

    /// Called after a frame is drawn: has the pictures that were asked for but not yet seen decoded in the background,
    /// and uploads a few that are ready.
    void workAhead();
    /// Has one picture decoded before all the others that wait, and after those asked for early before it. Needs no GL.
    void decodeEarly(const std::string& name);

private:
    struct Entry {
        std::shared_ptr<Picture> picture;
        std::uint64_t lastRequest = 0;
    };

    void keepUnusedWithinBudget();
    void uploadDecoded();
    void startDecoding();

    std::unordered_map<std::string, Entry> entries_;
    std::uint64_t requestCount_ = 0;
    std::vector<std::weak_ptr<Picture>> requested_;
    std::deque<std::weak_ptr<Picture>> early_;
    std::deque<std::weak_ptr<Picture>> waiting_;
    std::deque<std::weak_ptr<Picture>> decoding_;
    Worker decoder_;
};

[[nodiscard]] PictureCache& pictures();

}  // namespace engine
