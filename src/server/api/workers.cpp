#include "server/api/workers.h"

namespace ludo::server {
namespace {

/// Each password hash takes 19 MB while it runs.
constexpr int ThreadCount = 2;
constexpr std::size_t MaxWaiting = 512;

}  // namespace

Workers::Workers() {
    for (int i = 0; i < ThreadCount; ++i) threads.emplace_back([this](const std::stop_token& stop) { Run(stop); });
}

bool Workers::Post(std::function<void()> job) {
    const std::scoped_lock lock(mutex);
    if (jobs.size() >= MaxWaiting) return false;
    jobs.push_back(std::move(job));
    posted.notify_one();
    return true;
}

void Workers::Stop() {
    for (std::jthread& thread : threads) thread.request_stop();
    threads.clear();
    jobs.clear();
}

void Workers::Run(const std::stop_token& stop) {
    while (true) {
        std::unique_lock lock(mutex);
        posted.wait(lock, stop, [this] { return !jobs.empty(); });
        if (stop.stop_requested()) return;
        const std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        job();
    }
}

}  // namespace ludo::server
