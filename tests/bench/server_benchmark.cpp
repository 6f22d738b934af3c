/*
 * Loads a server, started in this same process, with full tables of players and reports request
 * rate, latency, processor use and peak memory. The players are seated and their channels opened
 * first; then a fixed number of client threads each take a share of them and work through a queue
 * of chores ordered by due time. Each thread sends one request at a time and returns its latencies
 * through a future, and these are merged and sorted for the percentiles.
 */
#include <algorithm>
#include <chrono>
#include <deque>
#include <future>
#include <queue>
#include <random>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/resource.h>

#include "bench/benchmarks.h"
#include "engine/platform/files.h"
#include "match/rules/seat.h"
#include "scripted_player/scripted_player.h"
#include "server/local_server.h"

namespace ludo {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;
using Duration = std::chrono::duration<double, std::milli>;

constexpr int ClientThreads = 8;
constexpr int Stake = 10;

struct Settings {
    int players = 1000;
    int seconds = 20;
};

/// What a client in a match does again and again.
struct Habit {
    Steady::duration interval;
    void (*act)(ScriptedPlayer&);
};

void Expect(const ServerReply& reply) {
    // Thrown in a client thread, this comes out again at the future's get() in Run, so a refused
    // poll ends the benchmark instead of passing as a fast reply.
    if (!reply.Ok()) throw std::runtime_error("A poll was refused: " + reply.body);
}

// At these intervals a player acts about 5.5 times a second: 2 + 2.2 + 3 × 0.25 + 0.5 + 0.05.
constexpr Habit Habits[] = {
    {500ms, [](ScriptedPlayer& player) { Expect(player.Get(player.RoomPath())); }},
    {450ms, [](ScriptedPlayer& player) { Expect(player.Get(player.MatchPath("/guess"))); }},
    {4s, [](ScriptedPlayer& player) { Expect(player.Get("/api/sfx?t=1")); }},
    {4s, [](ScriptedPlayer& player) { Expect(player.Get("/api/board-music?t=1")); }},
    {4s, [](ScriptedPlayer& player) { Expect(player.Get("/api/board-bg?t=1")); }},
    {2s, [](ScriptedPlayer& player) { player.Play(); }},
    {20s,
     [](ScriptedPlayer& player) {
         player.Post(player.MatchPath("/guess"), {{"kind", "猜点"}, {"pick", 3}, {"stake", 5}});
     }},
};

/// Full staked tables of both games, each player with their three channels open.
struct Crowd {
    Crowd(int port, int tables) {
        // All players are made before the first span is taken, because a growing vector would move
        // them and leave the span dangling.
        for (int i = 0; i < tables * SeatCount; ++i) players.emplace_back(port);
        for (int table = 0; table < tables; ++table) {
            const auto seated = std::span(players).subspan(table * SeatCount, SeatCount);
            const int room = seated[0].Host(table % 2 ? "印度棋" : "飞行棋", 0, Stake);
            for (int seat = 1; seat < SeatCount; ++seat) seated[seat].Join(room, seat);
            for (ScriptedPlayer& player : seated) player.Ready();
            for (ScriptedPlayer& player : seated) OpenChannels(port, player);
        }
    }

    void OpenChannels(int port, ScriptedPlayer& player) {
        // Has to come before the paths below are put together, as they read `player.match`.
        player.Room();
        for (const char* path : {"/ws/presence", "/ws/match", "/ws/voice"}) {
            channels.emplace_back(port, player.address)
                .Upgrade(fmt::format("{}?match={}&token={}", path, player.match, player.token));
        }
    }

    std::vector<ScriptedPlayer> players;
    // A deque leaves a connection in place while others are added behind it. Holding them here
    // keeps the channels open as long as the crowd exists.
    std::deque<Connection> channels;
};

/// Latencies count from when a request was due, so time spent waiting behind a slow reply counts too.
std::vector<double> Drive(std::span<ScriptedPlayer> players, Steady::time_point start, Steady::time_point end) {
    using Chore = std::tuple<Steady::time_point, ScriptedPlayer*, const Habit*>;
    // With `greater` the earliest due time is on top; the default order would serve the latest
    // first.
    std::priority_queue<Chore, std::vector<Chore>, std::greater<>> agenda;
    std::mt19937_64 random(players.empty() ? 0 : players.front().room);
    for (ScriptedPlayer& player : players) {
        for (const Habit& habit : Habits) {
            // A random offset within one interval spreads the first requests, so that the players
            // do not all poll at the same moment.
            agenda.emplace(start + Steady::duration(random() % habit.interval.count()), &player, &habit);
        }
    }

    std::vector<double> latencies;
    // The due time decides when to stop, not the clock: a thread that has fallen behind still
    // does, and times, what was due before `end`.
    while (!agenda.empty() && std::get<0>(agenda.top()) < end) {
        const auto [due, player, habit] = agenda.top();
        agenda.pop();
        std::this_thread::sleep_until(due);
        habit->act(*player);
        latencies.push_back(Duration(Steady::now() - due).count());
        // Counted from `due`, not from now, so slow replies do not lower the rate. A 500 ms chore
        // due at 1,000 ms and answered at 1,700 has a latency of 700 and is due again at 1,500,
        // already 200 ms late.
        agenda.emplace(due + habit->interval, player, habit);
    }
    return latencies;
}

rusage Usage() {
    rusage usage{};
    // Covers all threads of this process, the server's as well as the clients'.
    getrusage(RUSAGE_SELF, &usage);
    return usage;
}

double CpuSeconds() {
    const rusage usage = Usage();
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void Run(const Settings& settings) {
    server::AllowManyConnections();
    const TemporaryFolder folder;
    const server::LocalServer server({.dataFolder = folder.Path()});
    Crowd crowd(server.Port(), settings.players / SeatCount);

    // Read after the crowd is seated, so that the cost of setting up stays out of the core count.
    // The peak memory printed below does include it.
    const double cpuBefore = CpuSeconds();
    // The lead lets the threads start before their first chore is due.
    const Steady::time_point start = Steady::now() + 100ms;
    std::vector<std::future<std::vector<double>>> threads;
    for (std::size_t i = 0, count = crowd.players.size(); i < ClientThreads; ++i) {
        // Computing both ends from the total leaves no player out and none twice: 1,004 players
        // give shares of 125 or 126.
        const std::size_t first = count * i / ClientThreads;
        const auto share = std::span(crowd.players).subspan(first, count * (i + 1) / ClientThreads - first);
        threads.push_back(
            std::async(std::launch::async, Drive, share, start, start + std::chrono::seconds(settings.seconds)));
    }
    std::vector<double> latencies;
    for (auto& thread : threads) std::ranges::copy(thread.get(), std::back_inserter(latencies));

    std::ranges::sort(latencies);
    // The index is cut to a whole number: of 1,000 latencies, p99 is number 989 counted from 0.
    // The lower limits on players and seconds make sure there are some, as the 450 ms poll falls
    // due at least twice per player.
    const auto percentile = [&](double share) { return latencies[(latencies.size() - 1) * share]; };
    fmt::print("{} players, {} channels, {} requests a second\n", crowd.players.size(), crowd.channels.size(),
               latencies.size() / settings.seconds);
    fmt::print("latency: p50 {:.2f} ms, p99 {:.2f} ms, worst {:.2f} ms\n", percentile(0.5), percentile(0.99),
               percentile(1));
    fmt::print("server and clients together: {:.2f} cores, at most {} MB\n",
               (CpuSeconds() - cpuBefore) / settings.seconds, Usage().ru_maxrss / 1024);
}

}  // namespace

void AddServerBenchmark(CLI::App& app) {
    const auto settings = std::make_shared<Settings>();
    CLI::App* command = app.add_subcommand("server", "Many players in matches, at the client's rates, on loopback");
    command->add_option("--players", settings->players)->capture_default_str()->check(CLI::Range(SeatCount, 100'000));
    // The channels answer no pings, so in a longer run the server would hang up on them.
    command->add_option("--seconds", settings->seconds)->capture_default_str()->check(CLI::Range(1, 60));
    command->callback([settings] { Run(*settings); });
}

}  // namespace ludo
