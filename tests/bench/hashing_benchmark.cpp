#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bench/benchmarks.h"
#include "scripted_player/scripted_player.h"
#include "server/local_server.h"

namespace ludo {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

struct Settings {
    int port = 8093;
    int addresses = 150;
    int guestsPerAddress = 1;
    int inFlight = 4;
    int signIns = 20;
    int seconds = 30;
    /// Between the starts of one binder's binds; none waits for nothing but the answer.
    double pace = 0;
};

/// The server's hashing queue holds this many jobs.
constexpr int QueueSize = 512;

/// The replies that came back, by status.
class Tally {
public:
    using Counts = std::map<int, int>;

    void Add(int status) {
        const std::scoped_lock lock(mutex);
        ++counts[status];
    }

    /// What came back since the last `Take`.
    Counts Take() {
        const std::scoped_lock lock(mutex);
        return std::exchange(counts, {});
    }

    static std::string Text(const Counts& counts) {
        std::string text;
        for (const auto& [status, count] : counts) text += fmt::format(" {}: {}", status, count);
        return text;
    }

private:
    std::mutex mutex;
    Counts counts;
};

struct SignIn {
    int status = 0;
    double seconds = 0;
};

/// The server keeps its queue's lines in the order of addresses, so the flood's addresses lie between those of the
/// sign-ins, in that order: "127.10.…" sort before "127.100.…", and "127.200.…" after.
enum class Block { Accounts = 50, Before = 10, Flood = 100, After = 200 };

std::string AddressIn(Block block, int number) {
    return fmt::format("127.{}.{}.{}", static_cast<int>(block), number / 250 % 256, 1 + number % 250);
}

ServerReply Login(int port, const std::string& from, const ScriptedPlayer& account) {
    return Connection(port, from)
        .Send("POST", "/api/login", "", EncodeForm({{"username", account.name}, {"password", account.password}}));
}

/// One who changes a guest's password again and again, from the guest's own address, starting a bind at most once a
/// `pace`: at the pace at which its allowance comes back, an address never meets it. `first` is when it starts.
void Bind(int port, const ScriptedPlayer& guest, Steady::duration pace, Steady::time_point first,
          const std::atomic<bool>& stop, Tally& tally) {
    Connection connection(port, guest.address);
    const std::string header = fmt::format("X-Player-Token: {}\r\n", guest.token);
    const std::string form =
        EncodeForm({{"email", guest.name + "@example.com"}, {"password", "secret-word"}, {"password2", "secret-word"}});
    for (Steady::time_point next = first; !stop; next += pace) {
        while (!stop && Steady::now() < next) std::this_thread::sleep_for(50ms);
        next = std::max(next, Steady::now());
        try {
            tally.Add(connection.Send("POST", "/api/me/bind", header, form).status);
        } catch (const std::exception&) {
            tally.Add(0);
        }
    }
}

void Run(const Settings& settings) {
    server::AllowManyConnections();
    // The accounts that sign in later, each made from an address of its own that signs in no more.
    std::deque<ScriptedPlayer> accounts;
    for (int i = 0; i < settings.signIns; ++i) accounts.emplace_back(settings.port, AddressIn(Block::Accounts, i));
    std::deque<ScriptedPlayer> guests;
    for (int address = 0; address < settings.addresses; ++address) {
        const std::string from = AddressIn(Block::Flood, address);
        for (int guest = 0; guest < settings.guestsPerAddress; ++guest) guests.emplace_back(settings.port, from);
    }

    std::atomic<bool> stop = false;
    Tally flood;
    std::vector<std::jthread> binders;
    const auto pace = std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(settings.pace));
    const Steady::time_point floodBegins = Steady::now();
    for (int address = 0; address < settings.addresses; ++address) {
        for (int flight = 0; flight < settings.inFlight; ++flight) {
            const ScriptedPlayer& guest =
                guests[address * settings.guestsPerAddress + flight % settings.guestsPerAddress];
            // Paced binders start spread over one pace, as addresses that have nothing to do with each other would.
            const Steady::time_point start = floodBegins + pace * address / settings.addresses;
            binders.emplace_back([&, start, port = settings.port] { Bind(port, guest, pace, start, stop, flood); });
        }
    }
    std::this_thread::sleep_for(3s);

    // Spread over the run, each from an address that the server has not seen, before and after the flood's in turn.
    std::vector<SignIn> signIns(accounts.size());
    std::vector<std::jthread> signers;
    const Steady::duration spacing = std::chrono::seconds(settings.seconds) / std::max(1, settings.signIns);
    const Tally::Counts floodBefore = flood.Take();
    const Steady::time_point floodStart = Steady::now();
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        signers.emplace_back([&, i] {
            const Steady::time_point start = Steady::now();
            const std::string from = AddressIn(i % 2 == 0 ? Block::Before : Block::After, static_cast<int>(i / 2));
            try {
                signIns[i].status = Login(settings.port, from, accounts[i]).status;
            } catch (const std::exception&) {
                signIns[i].status = 0;
            }
            signIns[i].seconds = std::chrono::duration<double>(Steady::now() - start).count();
        });
        std::this_thread::sleep_for(spacing);
    }
    signers.clear();
    const double floodSeconds = std::chrono::duration<double>(Steady::now() - floodStart).count();
    const Tally::Counts during = flood.Take();
    stop = true;
    binders.clear();

    fmt::print(
        "flood: {} addresses, {} guests each, {} binds in flight each, one started every {} s at most; replies{}\n",
        settings.addresses, settings.guestsPerAddress, settings.inFlight, settings.pace, Tally::Text(during));
    // Every bind that got in was hashed, and so was every sign-in.
    const auto hashed = [](const Tally::Counts& counts) {
        const auto found = counts.find(200);
        return found == counts.end() ? 0 : found->second;
    };
    const double perSecond = (hashed(during) + std::ranges::count(signIns, 200, &SignIn::status)) / floodSeconds;
    fmt::print(
        "{:.0f} hashes a second ({} binds answered before the sign-ins began); a full queue of {} is a round "
        "of {:.1f} s\n",
        perSecond, hashed(floodBefore), QueueSize, QueueSize / std::max(perSecond, 1.0));
    for (const auto& [side, first] : {std::pair{"before", 0}, std::pair{"after", 1}}) {
        int answered = 0, asked = 0;
        double slowest = 0;
        for (std::size_t i = first; i < signIns.size(); i += 2) {
            const SignIn& signIn = signIns[i];
            fmt::print("sign-in from {}: {} in {:.2f} s\n",
                       AddressIn(first == 0 ? Block::Before : Block::After, static_cast<int>(i / 2)), signIn.status,
                       signIn.seconds);
            ++asked;
            if (signIn.status == 200) {
                ++answered;
                slowest = std::max(slowest, signIn.seconds);
            }
        }
        fmt::print(
            "{} of {} sign-ins from new addresses that sort {} the flood's answered 200, the slowest in "
            "{:.2f} s\n",
            answered, asked, side, slowest);
    }
}

}  // namespace

void AddHashingBenchmark(CLI::App& app) {
    const auto settings = std::make_shared<Settings>();
    CLI::App* command = app.add_subcommand(
        "hashing", "Sign-ins from new addresses while many addresses keep a running server's hashing busy");
    command->add_option("--port", settings->port, "Of a ludo-server on 127.0.0.1")->capture_default_str();
    command->add_option("--addresses", settings->addresses)->capture_default_str()->check(CLI::Range(1, 20'000));
    command->add_option("--guests", settings->guestsPerAddress, "Per address")
        ->capture_default_str()
        ->check(CLI::Range(1, 20));
    command->add_option("--in-flight", settings->inFlight, "Per address")
        ->capture_default_str()
        ->check(CLI::Range(1, 16));
    command->add_option("--sign-ins", settings->signIns)->capture_default_str()->check(CLI::Range(1, 1000));
    command->add_option("--seconds", settings->seconds, "Over which the sign-ins are spread")
        ->capture_default_str()
        ->check(CLI::Range(1, 600));
    command
        ->add_option("--pace", settings->pace,
                     "Seconds between the starts of one binder's binds, such as 6.5 to keep within the allowance")
        ->capture_default_str()
        ->check(CLI::Range(0.0, 600.0));
    command->callback([settings] { Run(*settings); });
}

}  // namespace ludo
