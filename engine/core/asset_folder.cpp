/*
 * Looks files up by name below one folder and remembers the names that failed.
 */
#include "engine/core/asset_folder.hpp"

#include <filesystem>

#include "engine/core/log.hpp"

namespace engine {

bool AssetFolder::has(const std::string& name) const {
    // With an error code the check gives false instead of throwing.
    std::error_code ignored;
    return std::filesystem::is_regular_file(pathOf(name), ignored);
}

void AssetFolder::reportFailure(const std::string& name, const std::string& reason) {
    // Only a new name is logged, so a second reason for it is dropped.
    if (failures_.insert(name).second) log::error("Cannot load \"" + name + "\": " + reason);
}

}  // namespace engine
