#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ludo::server {

/// A few threads for the work that would hold up the network thread.
class Workers {
public:
    Workers();

    /// False when too much is waiting already.
    bool Post(std::function<void()> job);
    /// Waits for the jobs under way and drops the others.
    void Stop();

private:
    void Run(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any posted;
    std::deque<std::function<void()>> jobs;
    std::vector<std::jthread> threads;
};

}  // namespace ludo::server
