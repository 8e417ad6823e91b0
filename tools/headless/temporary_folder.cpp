/*
 * Has mkdtemp turn the X's of path_ into a unique name in place, and later removes that folder,
 * ignoring errors since a destructor must not throw.
 */
#include "tools/headless/temporary_folder.hpp"

#include <cstdlib>
#include <filesystem>

namespace game {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "quintavell-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace game
