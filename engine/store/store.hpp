#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/store/safe_file.hpp"

namespace engine {

/// Another program has the folder's store open.
class StoreInUse : public std::runtime_error {
public:
    explicit StoreInUse(const std::string& folder)
        : std::runtime_error("\"" + folder + "\" is in use by another program"), folder(folder) {}

    std::string folder;
};

/// Values that outlive the program: one flat JSON object in "store.json" of the writable folder.
///
/// A store locks its folder while it lives, so that no two programs write over each other's values.
class Store {
public:
    enum class Kind { Bool, Number };

    /// Throws StoreInUse where another store has the folder, in this process or another. Where the folder cannot be
    /// locked at all, as where it cannot be made, it says so and goes on without. A damaged file, or anything else
    /// where the file belongs, is logged, set aside under another name and treated as absent.
    explicit Store(std::string folder, std::shared_ptr<FileCalls> calls = std::make_shared<FileCalls>());
    /// Tries a failed write once more, and waits for the last flush.
    ~Store();

    [[nodiscard]] const std::string& folder() const { return folder_; }
    /// Why nothing can be kept in the folder, as "cannot be made (Permission denied)"; empty where it can.
    [[nodiscard]] const std::string& folderProblem() const { return folderProblem_; }

    /// A file that holds a value of another kind under one of these keys is damaged too, and is treated so. To be
    /// called before anything is set.
    void requireKinds(const std::map<std::string, Kind>& kinds);

    /// A key that is missing, or holds something else, reads as false or 0. A number too large is clamped.
    [[nodiscard]] bool getBool(const std::string& key) const;
    [[nodiscard]] int getInt(const std::string& key) const;
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);

    /// Replaces the file atomically, in the background, unless nothing was changed since the last flush and the last
    /// write worked. A failure leaves the old file whole. Where writes start to fail it is logged once, and so is
    /// the write that works again.
    void flush();

private:
    [[nodiscard]] std::string path() const { return folder_ + "/store.json"; }
    /// Logs the reason, if any, with the new name.
    void setDamagedFileAside(const std::string& reason = "") const;
    void set(const std::string& key, const nlohmann::json& value);
    /// On the file writer.
    void write(const std::string& contents);

    std::string folder_;
    std::shared_ptr<FileCalls> calls_;
    std::unique_ptr<nlohmann::json> values_;
    std::string folderProblem_;
    std::optional<FileLock> lock_;
    bool changed_ = false;
    std::atomic<bool> failing_ = false;  // the last write failed, or the folder cannot be written
    std::atomic<unsigned> lastFlush_ = 0;
};

[[nodiscard]] Store& store();

}  // namespace engine
