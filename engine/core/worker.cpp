/*
 * Runs jobs one by one on its own thread, in the order they were added.
 */
#include "engine/core/worker.hpp"

namespace engine {

Worker::Worker() : thread_([this] { work(); }) {}

Worker::~Worker() {
    {
        const std::scoped_lock lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void Worker::add(std::function<void()> job) {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    changed_.notify_all();
}

void Worker::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty(); });
}

void Worker::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
        // Reached with jobs left even when closing, so the destructor waits for them all.
        if (jobs_.empty()) return;
        const auto job = std::move(jobs_.front());
        lock.unlock();
        job();
        lock.lock();
        // The emptied job keeps its place while it runs, so waitUntilIdle also waits for it.
        jobs_.pop_front();
        changed_.notify_all();
    }
}

}  // namespace engine
