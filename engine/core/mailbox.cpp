/*
 * Collects work under a lock and runs it in the order of posting.
 */
#include "engine/core/mailbox.hpp"

#include <mutex>
#include <vector>

namespace engine {
namespace {

std::mutex mutex;
std::vector<std::function<void()>> posted;

}  // namespace

void post(std::function<void()> work) {
    const std::scoped_lock lock(mutex);
    posted.push_back(std::move(work));
}

void runPostedWork() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(mutex);
        // Taken out first, so that work may post more, which waits for the next call.
        due.swap(posted);
    }
    for (const auto& work : due) work();
}

}  // namespace engine
