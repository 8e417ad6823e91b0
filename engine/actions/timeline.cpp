/*
 * Finished or stopped entries are only marked as over, and beginFrame alone erases them. So
 * indexes hold while callbacks add or stop entries, and step goes no further than the count that
 * beginFrame took.
 */
#include "engine/actions/timeline.hpp"

#include <algorithm>

namespace engine {

void Timeline::add(Node& node, const Action& action, std::string_view name) {
    entries_.push_back(std::make_unique<Entry>(Entry{&node, action.start(), std::string(name)}));
}

void Timeline::stop(Node& node, std::optional<std::string_view> name) {
    // NOLINTNEXTLINE(modernize-loop-convert): a step may add entries when it is stopped
    for (std::size_t index = 0, count = entries_.size(); index < count; ++index) {
        // The reference outlives a growing list, since only the owning pointers move.
        Entry& entry = *entries_[index];
        if (entry.node != &node || entry.over || (name && entry.name != *name)) continue;
        // Marked before the callback, so that a nested stop of the same node passes over it.
        entry.over = true;
        entry.performance->abandon(node);
    }
}

void Timeline::forget(const Node& node) {
    // Unlike stop, this calls no abandon.
    for (const auto& entry : entries_) entry->over = entry->over || entry->node == &node;
}

bool Timeline::has(const Node& node) const {
    return std::ranges::any_of(entries_, [&](const auto& entry) { return entry->node == &node && !entry->over; });
}

void Timeline::beginFrame() {
    std::erase_if(entries_, [](const auto& entry) { return entry->over; });
    dueCount_ = entries_.size();
}

void Timeline::step(double seconds, const std::function<bool(const Node&)>& mayStep) {
    for (std::size_t index = 0; index < dueCount_; ++index) {
        Entry& entry = *entries_[index];
        if (entry.over || !mayStep(*entry.node)) continue;
        if (entry.performance->advance({*entry.node, entry.over}, seconds)) entry.over = true;
    }
}

}  // namespace engine
