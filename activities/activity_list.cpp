#include "activities/activity_list.hpp"

#include "shell/activity_table.hpp"

namespace game {

void fillActivityTable() {
    // In the order in which Next leads through them.
}

}  // namespace game
