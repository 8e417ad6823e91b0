#pragma once

#include <set>
#include <string>

namespace engine {

/// Where the assets are, and which of them could not be loaded.
class AssetFolder {
public:
    explicit AssetFolder(std::string folder) : folder_(std::move(folder)) {}

    [[nodiscard]] std::string pathOf(const std::string& name) const { return folder_ + "/" + name; }
    [[nodiscard]] bool has(const std::string& name) const;

    /// Logs one line for each name, however often it fails.
    void reportFailure(const std::string& name, const std::string& reason);
    [[nodiscard]] const std::set<std::string>& failures() const { return failures_; }

private:
    std::string folder_;
    std::set<std::string> failures_;
};

[[nodiscard]] AssetFolder& assets();

}  // namespace engine
