#pragma once

namespace game {

/// Enters every activity in the shell's activity table.
void fillActivityTable();

}  // namespace game
