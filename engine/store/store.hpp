#pragma once

#include <atomic>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/store/safe_file.hpp"

namespace engine {

/// Values that outlive the program: one flat JSON object in "store.json" of the writable folder.
class Store {
public:
    /// A damaged file is logged, set aside under another name and treated as absent.
    explicit Store(std::string folder, std::shared_ptr<FileCalls> calls = std::make_shared<FileCalls>());
    /// Waits for the last flush.
    ~Store();

    [[nodiscard]] const std::string& folder() const { return folder_; }

    /// A key that is missing, or holds something else, reads as false or 0. A number too large is clamped.
    [[nodiscard]] bool getBool(const std::string& key) const;
    [[nodiscard]] int getInt(const std::string& key) const;
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);

    /// Replaces the file atomically, in the background. A failure is logged and leaves the old file whole.
    void flush();

private:
    [[nodiscard]] std::string path() const { return folder_ + "/store.json"; }
    void setDamagedFileAside() const;

    std::string folder_;
    std::shared_ptr<FileCalls> calls_;
    std::unique_ptr<nlohmann::json> values_;
    std::atomic<unsigned> lastFlush_ = 0;
};

[[nodiscard]] Store& store();

}  // namespace engine
