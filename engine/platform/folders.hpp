#pragma once

#include <string>

namespace engine {

/// The assets of the running program, wherever it was started from: in a build tree or an installed one.
/// Empty if there are none.
[[nodiscard]] std::string findAssetFolder(const std::string& programName);

/// The program's folder among the user's data.
[[nodiscard]] std::string userDataFolder(const std::string& programName);

}  // namespace engine
