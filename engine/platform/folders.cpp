/*
 * Locates the program's assets from its own path, and the user's data folder from the environment.
 */
#include "engine/platform/folders.hpp"

#include <cstdlib>
#include <filesystem>

namespace engine {

namespace fs = std::filesystem;

std::string findAssetFolder(const std::string& programName) {
    std::error_code error;
    // Drops the file name and its folder: /opt/game/bin/game gives /opt/game.
    const fs::path prefix = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    for (const fs::path& folder : {prefix / "share" / programName / "assets", prefix / "assets"}) {
        // An empty folder is passed over, so the next candidate gets its turn.
        if (fs::is_directory(folder, error) && !fs::is_empty(folder, error)) return folder;
    }
    return {};
}

std::string userDataFolder(const std::string& programName) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative path is ignored.
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / programName;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share" / programName;
}

}  // namespace engine
