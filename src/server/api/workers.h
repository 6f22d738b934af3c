#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ludo::server {

/// A few threads for the work that would hold up the network thread, such as hashing a password. Each client has a
/// line of its own, and the threads serve the lines in turn: a client that posts a hundred jobs waits for them itself,
/// while the next client's job is taken after at most one of its.
class Workers {
public:
    /// How many jobs one client may have waiting, and all clients together.
    static constexpr std::size_t ClientShare = 4;
    static constexpr std::size_t MaxWaiting = 512;

    Workers();

    /// Whether a job of this client would be taken now. Only `Post` fills the lines, so the answer holds until the
    /// next post.
    bool HasRoom(const std::string& client);
    /// False when the client's share, or the whole queue, is full.
    bool Post(const std::string& client, std::function<void()> job);
    /// Waits for the jobs under way and drops the others.
    void Stop();

private:
    void Run(const std::stop_token& stop);
    bool HasRoomLocked(const std::string& client) const;

    std::mutex mutex;
    std::condition_variable_any posted;
    std::map<std::string, std::deque<std::function<void()>>> lines;
    /// The clients with jobs waiting, in the order in which they are served next.
    std::deque<std::string> turns;
    std::size_t waiting = 0;
    std::vector<std::jthread> threads;
};

}  // namespace ludo::server
