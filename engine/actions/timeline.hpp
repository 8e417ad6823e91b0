#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/action.hpp"

namespace engine {

/// The actions in progress, stepped in the order in which they were started. The director keeps one for actions and
/// one for timers. Callbacks may add and stop entries while it steps.
class Timeline {
public:
    void add(Node& node, const Action& action, std::string_view name = {});
    /// Stops all entries of `node`, or those of one name.
    void stop(Node& node, std::optional<std::string_view> name = {});
    /// Drops the entries of a node that is being destroyed.
    void forget(const Node& node);
    [[nodiscard]] bool has(const Node& node) const;

    /// Entries added after this call wait for the next frame.
    void beginFrame();
    /// Gives back the room that a busier scene took, which the list would otherwise keep for good.
    void releaseSpareRoom() { entries_.shrink_to_fit(); }
    /// Steps the entries of the nodes for which `mayStep` holds.
    void step(double seconds, const std::function<bool(const Node&)>& mayStep);

private:
    struct Entry {
        Node* node;
        std::unique_ptr<Performance> performance;
        std::string name;
        bool over = false;
    };

    std::vector<std::unique_ptr<Entry>> entries_;
    std::size_t dueCount_ = 0;
};

}  // namespace engine
