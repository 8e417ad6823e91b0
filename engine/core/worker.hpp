#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// A thread that does jobs in the order given, so that no frame waits for them. It finishes them all before it ends.
class Worker {
public:
    Worker();
    ~Worker();

    void add(std::function<void()> job);
    void waitUntilIdle();

private:
    void work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;  // the front one stays while it runs
    bool closing_ = false;
    std::thread thread_;
};

/// The worker that writes files.
[[nodiscard]] Worker& fileWriter();

}  // namespace engine
