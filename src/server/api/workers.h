#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace ludo::server {

/// A few threads for the work that would hold up the network thread, such as hashing a password. Each client has a
/// line of its own, and the threads serve the lines in turn: a client that posts a hundred jobs waits for them itself,
/// while the next client's job is taken after at most one of its.
///
/// A full queue still takes the job of a client that has none waiting, and drops in its place the newest job of the
/// client that has the most, so that however many others keep it full, a newcomer waits only for one round.
class Workers {
public:
    struct Size {
        int threads = 2;
        /// How many jobs one client may have waiting, and all clients together.
        std::size_t clientShare = 4;
        std::size_t maxWaiting = 512;
    };

    /// What a job does when a thread takes it, and what it does instead when it is dropped from the queue. Either
    /// runs on another thread, and neither runs if the workers stop first.
    struct Job {
        std::function<void()> run;
        std::function<void()> drop;
    };

    explicit Workers(Size size);

    /// Whether a job of this client would be taken now. Only `Post` fills the lines, so the answer holds until the
    /// next post.
    bool HasRoom(const std::string& client);
    /// False when the client's share is full, or the whole queue while the client has a job waiting.
    bool Post(const std::string& client, Job job);
    /// Waits for the jobs under way and drops the others.
    void Stop();

private:
    void Run(const std::stop_token& stop);
    bool HasRoomLocked(const std::string& client) const;
    /// Takes the newest job of the client with the most waiting out of the queue.
    Job TakeNewestOfLongest();

    Size size;
    std::mutex mutex;
    std::condition_variable_any posted;
    std::map<std::string, std::deque<Job>> lines;
    /// The clients with jobs waiting, in the order in which they are served next.
    std::deque<std::string> turns;
    std::size_t waiting = 0;
    std::vector<std::jthread> threads;
};

}  // namespace ludo::server
