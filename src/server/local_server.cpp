/*
 * Ties a listener and the game service into one server and gives the owning program a way into its
 * world. The listener takes the port first, then the service is built, and only then does
 * listening start. Calls that read or change the game hand a function to `GameService::With`,
 * which runs it on the `World` and returns its result.
 */
#include "server/local_server.h"

#include <algorithm>

#include <fmt/format.h>
#include <sys/resource.h>

#include "server/api/game_service.h"
#include "server/store/secrets.h"
#include "server/transport/listener.h"

namespace ludo::server {
namespace {

/// A long stretch of manual time passes in such slices, so that everything in it happens in its order.
constexpr std::chrono::nanoseconds Slice = Millis(50);

// Null unless the match is the one on the room's last table: if that table has id 8, asking for 7
// gives null. The pointer leads into the table, so use it only within the `With` call that found
// it.
Match* RunningMatch(World& world, int matchId) {
    const Room* room = world.rooms.OfMatch(matchId);
    return room && room->IsRunning() && room->LastTable()->Id() == matchId ? &room->LastTable()->Game() : nullptr;
}

}  // namespace

void AllowManyConnections() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

struct LocalServer::Parts {
    // The port is taken before the service makes the data folder and its database, so that a server that cannot
    // listen leaves nothing behind.
    explicit Parts(const Options& options)
        : host(options.host), listener(options.host, options.port, options.behindProxy), service(options) {
        // Waits for the constructor body because the listener is handed the service, which is
        // built after it.
        listener.Start(service);
    }

    ~Parts() {
        // Members are destroyed in reverse, the service before the listener that was given it, so
        // listening has to end here.
        listener.Stop();
        service.StopWork();
    }

    std::string host;
    Listener listener;
    GameService service;
};

LocalServer::LocalServer(const Options& options) {
    // Must come before `Parts` is built, which is why `parts` is not set in an initializer list.
    Secrets::Initialise();
    parts = std::make_unique<Parts>(options);
}

// Defaulted here, where `Parts` is complete, as `unique_ptr` needs that to delete it.
LocalServer::~LocalServer() = default;

std::string LocalServer::BaseUrl() const {
    const bool isIpv6 = parts->host.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", isIpv6 ? '[' + parts->host + ']' : parts->host, Port());
}

int LocalServer::Port() const {
    return parts->listener.Port();
}

void LocalServer::Advance(std::chrono::nanoseconds time) {
    // 120 ms pass as 50, 50 and 20; the last subtraction leaves -30, which ends the loop. Zero or
    // negative time does nothing.
    for (; time.count() > 0; time -= Slice) {
        parts->service.With([&](World& world) {
            world.clock.Advance(std::min(time, Slice));
            world.Update();
        });
    }
}

void LocalServer::Seed(std::uint64_t seed) {
    parts->service.With([&](World& world) { world.chance.Seed(seed); });
}

void LocalServer::QueueDice(const std::vector<int>& faces) {
    parts->service.With([&](World& world) { world.chance.QueueDice(faces); });
}

void LocalServer::QueueCards(const std::vector<std::string>& names) {
    parts->service.With([&](World& world) { world.chance.QueueCards(names); });
}

void LocalServer::SetOpening(const Opening& opening) {
    parts->service.With([&](World& world) { world.rooms.SetOpening(opening); });
}

bool LocalServer::Rearrange(int matchId, const Opening& opening) {
    return parts->service.With([&](World& world) {
        Match* match = RunningMatch(world, matchId);
        if (match) match->Arrange(opening, /*asStep=*/true);
        return match != nullptr;
    });
}

bool LocalServer::LaunchDrop(int matchId, int cell) {
    return parts->service.With([&](World& world) {
        Match* match = RunningMatch(world, matchId);
        return match && match->LaunchDrop(cell);
    });
}

int LocalServer::LatestMatch() const {
    return parts->service.With([](World& world) { return world.rooms.LatestMatch(); });
}

bool LocalServer::Reply(const std::string& account, const std::string& text) {
    return parts->service.With([&](World& world) {
        const bool found = world.feedback.Reply(account, text, world.clock.Now());
        world.AnnounceReplies();
        return found;
    });
}

std::vector<std::string> LocalServer::FeedbackLines() const {
    return parts->service.With([](World& world) { return world.feedback.Lines(); });
}

}  // namespace ludo::server
