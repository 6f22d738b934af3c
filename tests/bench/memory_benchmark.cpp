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

#include "bench/benchmarks.h"
#include "scripted_player/scripted_player.h"
#include "server/local_server.h"

namespace ludo {
namespace {

using Steady = std::chrono::steady_clock;

struct Settings {
    int port = 8093;
    int pid = 0;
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
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return -1;
}

std::string Address(const Settings& settings, int number) {
    return fmt::format("127.{}.{}.{}", settings.block + number / 250 / 256, number / 250 % 256, 1 + number % 250);
}

/// Each address makes its guests and signs each in once more, as a game does at its first two starts.
void Visit(const Settings& settings, int number, std::map<int, int>& statuses, std::mutex& mutex) {
    const std::string from = Address(settings, number);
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
            replies.push_back(0);
        }
    }
    const std::scoped_lock lock(mutex);
    for (const int status : replies) ++statuses[status];
}

void Run(const Settings& settings) {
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
            std::vector<std::jthread> visitors;
            for (int thread = 0; thread < settings.threads; ++thread) {
                visitors.emplace_back([&] {
                    for (int number = next++; number < until; number = next++) Visit(settings, number, statuses, mutex);
                });
            }
        }
        next = done = until;
        std::string replies;
        for (const auto& [status, count] : statuses) replies += fmt::format(" {}: {}", status, count);
        fmt::print("{:>9} {:>9.1f} {:>8.0f} {}\n", done, ResidentMiB(settings.pid),
                   std::chrono::duration<double>(Steady::now() - start).count(), replies);
    }
}

}  // namespace

void AddMemoryBenchmark(CLI::App& app) {
    const auto settings = std::make_shared<Settings>();
    CLI::App* command = app.add_subcommand(
        "memory", "A running server's memory while many addresses each make guests and sign them in");
    command->add_option("--port", settings->port, "Of a ludo-server on 127.0.0.1")->capture_default_str();
    command->add_option("--pid", settings->pid, "Of that ludo-server, whose memory is read")->required();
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
