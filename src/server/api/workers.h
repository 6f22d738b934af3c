#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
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
/// A full queue still takes the job of a client that has none waiting, and drops in its place a job of the client that
/// has the most waiting: of those that have as many, the one that owes the most, and of those the newest job. A
/// newcomer owes less than those that keep the queue full, so that however many they are, it waits only for one round.
class Workers {
public:
    struct Size {
        int threads = 2;
        /// How many jobs one client may have waiting, and all clients together.
        std::size_t clientShare = 4;
        std::size_t maxWaiting = 512;
    };

    /// What a job does when a thread takes it, and what it does instead when it is dropped from the queue. `run` runs
    /// on one of the workers' threads, `drop` on the thread whose `Post` pushed the job out; neither runs if the
    /// workers stop first.
    struct Job {
        std::function<void()> run;
        std::function<void()> drop;
        /// How much the client has asked for of late, in the poster's measure, such as when its allowance is whole
        /// again. A full queue drops the job of the client that owes the most.
        std::int64_t owed = 0;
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
    /// Takes out of the queue the job that a full queue gives up for a newcomer's.
    Job TakeDropped();

    Size size;
    std::mutex mutex;
    std::condition_variable_any posted;
    /// Each job with its number in the order of posting.
    std::map<std::string, std::deque<std::pair<std::uint64_t, Job>>> lines;
    /// The clients with jobs waiting, in the order in which they are served next.
    std::deque<std::string> turns;
    std::size_t waiting = 0;
    std::uint64_t posts = 0;
    std::vector<std::jthread> threads;
};

}  // namespace ludo::server
