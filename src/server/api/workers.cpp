/*
 * Keeps a line of jobs per client and serves the lines in turn, all under one mutex. Between
 * locks, a client stands in `turns` exactly once while it has a line, no line is empty, and
 * `waiting` is the number of jobs in all lines. `Post` and `Run` both rely on this and restore it
 * before they unlock.
 */
#include "server/api/workers.h"

#include <algorithm>
#include <tuple>

namespace ludo::server {

Workers::Workers(Size workerSize) : size(workerSize) {
    for (int i = 0; i < size.threads; ++i) {
        threads.emplace_back([this](const std::stop_token& stop) { Run(stop); });
    }
}

bool Workers::HasRoomLocked(const std::string& client) const {
    const auto line = lines.find(client);
    if (line == lines.end()) return size.clientShare > 0;
    return line->second.size() < size.clientShare && waiting < size.maxWaiting;
}

bool Workers::HasRoom(const std::string& client) {
    const std::scoped_lock lock(mutex);
    return HasRoomLocked(client);
}

Workers::Job Workers::TakeDropped() {
    // Not by the client's name: whichever sorted first would lose its job every time.
    const auto longest = std::ranges::max_element(lines, {}, [](const auto& entry) {
        const auto& [number, job] = entry.second.back();
        // With lines of 4, 4 and 3 jobs, the two of 4 are compared by what their newest job owes,
        // then by its number, which is unique.
        return std::tuple(entry.second.size(), job.owed, number);
    });
    Job job = std::move(longest->second.back().second);
    longest->second.pop_back();
    --waiting;
    if (longest->second.empty()) {
        std::erase(turns, longest->first);
        lines.erase(longest);
    }
    return job;
}

bool Workers::Post(const std::string& client, Job job) {
    std::optional<Job> dropped;
    {
        const std::scoped_lock lock(mutex);
        if (!HasRoomLocked(client)) return false;
        // A client let in while the queue is full has no line yet, so the dropped job is another
        // client's.
        if (waiting >= size.maxWaiting) dropped = TakeDropped();
        auto& line = lines[client];
        if (line.empty()) turns.push_back(client);
        line.emplace_back(posts++, std::move(job));
        ++waiting;
        posted.notify_one();
    }
    // Called after the lock is released, so that the callback may use the workers again without a
    // deadlock.
    if (dropped && dropped->drop) dropped->drop();
    return true;
}

void Workers::Stop() {
    for (std::jthread& thread : threads) thread.request_stop();
    // Joins every thread, so none of them can touch the queue while it is cleared below.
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
        const Job job = std::move(line->second.front().second);
        line->second.pop_front();
        --waiting;
        if (line->second.empty()) {
            lines.erase(line);
        } else {
            turns.push_back(client);
        }
        lock.unlock();
        job.run();
    }
}

}  // namespace ludo::server
