#include "activities/activity_list.hpp"

#include "activities/fashion/garment/fashion_design.hpp"
#include "shell/activity_table.hpp"

namespace game {

void fillActivityTable() {
    // In the order in which Next leads through them.
    enterActivity(2, FashionDesign::createScene);
}

}  // namespace game
