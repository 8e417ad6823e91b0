#pragma once

#include <functional>
#include <map>

#include "activities/common/dragged_tool.hpp"

namespace game::shop {

/// Things that were let go too early, on their way back.
class ReturnFlights {
public:
    void start(Node& thing, Vec2 home, std::function<void()> arrived = {}, Ease ease = backInOut);
    /// Ends a flight at once, as if its time had passed. A thing that is taken again needs this first: its flight would
    /// go on to hide it in the hand, and it would take the point that it had reached for its home.
    void finish(Node& thing);

private:
    struct Flight {
        Vec2 home;
        std::function<void()> arrived;
    };

    std::map<const Node*, Flight> flights_;
};

}  // namespace game::shop
