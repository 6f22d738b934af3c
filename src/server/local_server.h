#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/script.h"

namespace ludo::server {

/// The game server, running on threads of its own from construction to destruction. Its calls may come from any
/// thread, and each has taken effect when it returns.
class LocalServer {
public:
    struct Options {
        /// Holds the database and the folders "sfx", "music" and "background". Made when missing.
        std::filesystem::path dataFolder;
        std::string host = "127.0.0.1";
        /// 0 takes any free port.
        int port = 0;
        /// A proxy on this machine passes the players on: a request from loopback counts as coming from the last
        /// address in its "X-Forwarded-For", for the limits on guessing and flooding.
        bool behindProxy = false;
        /// Time stands still but for `Advance`.
        bool manualClock = false;
        /// Where the clock starts; by default at the real time.
        std::optional<std::chrono::sys_seconds> startTime;
        /// The cheapest password hash there is, and no waiting for the disk. For tests only.
        bool quickStorage = false;
    };

    /// Throws `std::runtime_error` when the port or the folder cannot be used, and `FolderTaken` (a kind of it) when
    /// another server has the folder.
    explicit LocalServer(const Options& options);
    /// Closes every connection. Running matches are called off, and their stakes go back at the next start.
    ~LocalServer();

    /// Such as "http://127.0.0.1:40123".
    std::string BaseUrl() const;
    int Port() const;

    /// Moves the manual clock and does what falls due, on the calling thread. Cheap enough for every frame.
    void Advance(std::chrono::nanoseconds time);

    /// From now on dice, cards and airdrops follow this seed, in place of the system's secure generator.
    void Seed(std::uint64_t seed);
    /// The next throws, whoever makes them, show these faces.
    void QueueDice(const std::vector<int>& faces);
    /// The next cards that are drawn, or packed into airdrops, have these names.
    void QueueCards(const std::vector<std::string>& names);
    /// The next match to start begins like this.
    void SetOpening(const Opening& opening);
    /// Rearranges a running match, as one step that no rule explains. False when there is no such match.
    bool Rearrange(int matchId, const Opening& opening);
    /// Launches an airdrop at once. False unless that is a running match with airdrops.
    bool LaunchDrop(int matchId, int cell);
    /// The match that started last, or 0.
    int LatestMatch() const;

    /// Answers a player's feedback, and tells them at once. False when there is no such account.
    bool Reply(const std::string& account, const std::string& text);
    /// Every player's feedback and the answers, oldest first, one line for each message.
    std::vector<std::string> FeedbackLines() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

/// Raises the limit of open files for this process as far as it may go: every player holds several connections.
void AllowManyConnections();

}  // namespace ludo::server
