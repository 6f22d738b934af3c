#include "server/api/workers.h"

namespace ludo::server {
namespace {

/// Each password hash takes 19 MB while it runs.
constexpr int ThreadCount = 2;

}  // namespace

Workers::Workers() {
    for (int i = 0; i < ThreadCount; ++i) threads.emplace_back([this](const std::stop_token& stop) { Run(stop); });
}

bool Workers::HasRoomLocked(const std::string& client) const {
    const auto line = lines.find(client);
    return waiting < MaxWaiting && (line == lines.end() || line->second.size() < ClientShare);
}

bool Workers::HasRoom(const std::string& client) {
    const std::scoped_lock lock(mutex);
    return HasRoomLocked(client);
}

bool Workers::Post(const std::string& client, std::function<void()> job) {
    const std::scoped_lock lock(mutex);
    if (!HasRoomLocked(client)) return false;
    auto& line = lines[client];
    if (line.empty()) turns.push_back(client);
    line.push_back(std::move(job));
    ++waiting;
    posted.notify_one();
    return true;
}

void Workers::Stop() {
    for (std::jthread& thread : threads) thread.request_stop();
    threads.clear();
    lines.clear();
    turns.clear();
    waiting = 0;
}

void Workers::Run(const std::stop_token& stop) {
    while (true) {
        std::unique_lock lock(mutex);
        posted.wait(lock, stop, [this] { return !turns.empty(); });
        if (stop.stop_requested()) return;
        const std::string client = std::move(turns.front());
        turns.pop_front();
        const auto line = lines.find(client);
        const std::function<void()> job = std::move(line->second.front());
        line->second.pop_front();
        --waiting;
        if (line->second.empty()) {
            lines.erase(line);
        } else {
            turns.push_back(client);
        }
        lock.unlock();
        job();
    }
}

}  // namespace ludo::server
