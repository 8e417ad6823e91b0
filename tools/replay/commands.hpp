#pragma once

#include <ostream>
#include <string>

#include "tools/headless/headless_game.hpp"

namespace game {

/// Runs one line of a script, and writes its answer if it has one.
/// A bad line throws std::invalid_argument, which says what was expected.
void runCommand(HeadlessGame& game, const std::string& line, std::ostream& answers);

}  // namespace game
