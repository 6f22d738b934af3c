/*
 * Measures how memory grows as more addresses make guests and sign them in, in one of two ways.
 * Against a running server, batches of threads draw address numbers from one shared counter and
 * visit over the network, and each batch ends with a row of the server's memory and the replies so
 * far. With a table count set, the limits are fed inside this process under a simulated clock, and
 * the process reads its own memory.
 */
#include <atomic>
#include <chrono>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include "bench/benchmarks.h"
#include "scripted_player/scripted_player.h"
#include "server/api/limits.h"
#include "server/local_server.h"

namespace ludo {
namespace {

using Steady = std::chrono::steady_clock;

struct Settings {
    int port = 8093;
    /// Of the server; none measures the server's own tables in this process instead.
    int pid = 0;
    int tables = 0;
    int addresses = 10'000;
    int guests = 1;
    int every = 1'000;
    int threads = 32;
    /// The second number of the first address, so that a second run comes from addresses of its own.
    int block = 20;
};

/// The resident memory of the process, in MiB, or -1 when it cannot be read.
double ResidentMiB(int pid) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    std::string line;
    while (std::getline(status, line)) {
        // The kernel writes a label, padding and a count of kB, such as `VmRSS:   20480 kB`:
        // substr drops the label, stod skips the padding and stops at the unit, and 20480 / 1024
        // gives 20.
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return -1;
}

std::string Address(const Settings& settings, int number) {
    // 250 hosts share a third number and 256 of those a second one, so a block holds 64,000
    // addresses. Number 70,000 with block 20 gives 70,000 / 250 = 280, hence 127.21.24.1. A longer
    // run spills into the next block, which a second run then has to step over.
    return fmt::format("127.{}.{}.{}", settings.block + number / 250 / 256, number / 250 % 256, 1 + number % 250);
}

/// Each address makes its guests and signs each in once more, as a game does at its first two starts.
void Visit(const Settings& settings, int number, std::map<int, int>& statuses, std::mutex& mutex) {
    const std::string from = Address(settings, number);
    // Collected here first, so that the lock is taken once at the end and not held during
    // requests.
    std::vector<int> replies;
    for (int guest = 0; guest < settings.guests; ++guest) {
        try {
            const ScriptedPlayer player(settings.port, from);
            replies.push_back(200);
            replies.push_back(Connection(settings.port, from)
                                  .Send("POST", "/api/login", "",
                                        EncodeForm({{"username", player.name}, {"password", player.password}}))
                                  .status);
        } catch (const std::exception&) {
            // An exception in either step counts as 0, so a guest that was made but whose sign-in
            // threw leaves both a 200 and a 0.
            replies.push_back(0);
        }
    }
    const std::scoped_lock lock(mutex);
    for (const int status : replies) ++statuses[status];
}

/// Feeds the server's limits, in this process, as many addresses as `tables` at the pace at which the server can hash
/// for them: each makes a guest and signs in from an IPv6 network of its own.
void RunTables(const Settings& settings) {
    constexpr std::chrono::milliseconds Pace{14};
    constexpr int Readings = 10;
    server::Limits limits;
    server::Time now{};
    fmt::print("{:>9} {:>9} {:>8}\n", "addresses", "RSS MiB", "hours");
    fmt::print("{:>9} {:>9.1f} {:>8.1f}\n", 0, ResidentMiB(getpid()), 0.0);
    for (int address = 0; address < settings.tables; ++address) {
        // Address 300 becomes 2001:db8:1:2c00::, from 300 / 256 = 1 and 300 % 256 = 44, which is
        // 2c in hex.
        const std::string client = fmt::format("2001:db8:{:x}:{:x}00::", address / 256, address % 256);
        const server::Account guest{.key = address + 1, .name = fmt::format("guest{}", address)};
        limits.TryNewAccount(client, now);
        limits.SignedIn(client, guest, now);
        limits.TryPassword(client, &guest, now);
        limits.Forgive(client, guest, now);
        limits.SignedIn(client, guest, now);
        // Time is added up, not slept: a million addresses stand for 14,000 seconds, printed as
        // 3.9 hours.
        now += Pace;
        // As often as the server does.
        if (address % (std::chrono::minutes(1) / Pace) == 0) limits.Forget(now);
        // The max keeps the divisor from being 0 when fewer than ten tables are asked for.
        if ((address + 1) % std::max(1, settings.tables / Readings) == 0) {
            fmt::print("{:>9} {:>9.1f} {:>8.1f}\n", address + 1, ResidentMiB(getpid()),
                       std::chrono::duration<double, std::ratio<3600>>(now.time_since_epoch()).count());
        }
    }
}

void Run(const Settings& settings) {
    if (settings.tables > 0) return RunTables(settings);
    server::AllowManyConnections();
    const Steady::time_point start = Steady::now();
    fmt::print("{:>9} {:>9} {:>8}  replies\n", "addresses", "RSS MiB", "seconds");
    fmt::print("{:>9} {:>9.1f} {:>8.0f}\n", 0, ResidentMiB(settings.pid), 0.0);

    std::atomic<int> next = 0;
    std::mutex mutex;
    std::map<int, int> statuses;
    for (int done = 0; done < settings.addresses;) {
        const int until = std::min(settings.addresses, done + settings.every);
        {
            // The jthreads join at the end of this scope, so below it `statuses` can be read
            // without the lock.
            std::vector<std::jthread> visitors;
            for (int thread = 0; thread < settings.threads; ++thread) {
                visitors.emplace_back([&] {
                    for (int number = next++; number < until; number = next++) Visit(settings, number, statuses, mutex);
                });
            }
        }
        // Each thread draws one number too many before it stops: after a batch of 1,000 with 32
        // threads `next` stands at 1,032, and without this reset 32 addresses would be skipped.
        next = done = until;
        std::string replies;
        for (const auto& [status, count] : statuses) replies += fmt::format(" {}: {}", status, count);
        fmt::print("{:>9} {:>9.1f} {:>8.0f} {}\n", done, ResidentMiB(settings.pid),
                   std::chrono::duration<double>(Steady::now() - start).count(), replies);
    }
}

}  // namespace

void AddMemoryBenchmark(CLI::App& app) {
    // Shared with the callback, which runs during parsing, when this function has already
    // returned; the options write into the same object.
    const auto settings = std::make_shared<Settings>();
    CLI::App* command = app.add_subcommand(
        "memory", "A running server's memory while many addresses each make guests and sign them in");
    command->add_option("--port", settings->port, "Of a ludo-server on 127.0.0.1")->capture_default_str();
    command->add_option("--pid", settings->pid, "Of that ludo-server, whose memory is read");
    command->add_option("--tables", settings->tables, "Addresses fed to the server's limits in this process instead")
        ->check(CLI::Range(1, 100'000'000));
    command->add_option("--addresses", settings->addresses)->capture_default_str()->check(CLI::Range(1, 1'000'000));
    command->add_option("--guests", settings->guests, "Per address")->capture_default_str()->check(CLI::Range(1, 20));
    command->add_option("--every", settings->every, "Addresses between readings")
        ->capture_default_str()
        ->check(CLI::Range(1, 1'000'000));
    command->add_option("--threads", settings->threads)->capture_default_str()->check(CLI::Range(1, 512));
    command->add_option("--block", settings->block, "The second number of the first address, 127.N.0.1")
        ->capture_default_str()
        ->check(CLI::Range(1, 254));
    command->callback([settings] { Run(*settings); });
}

}  // namespace ludo
