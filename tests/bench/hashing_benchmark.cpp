#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bench/benchmarks.h"
#include "engine/net/url.h"
#include "scripted_player/connection.h"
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
    /// Seconds between a flood address's binds: 0 binds again as soon as the last is answered.
    double pace = 0;
    /// Through `--behind-proxy`: the server reads each address from X-Forwarded-For.
    bool forwarded = false;
};

/// The server's hashing queue holds this many jobs, and its threads hash so many more.
constexpr int QueueSize = 512;
constexpr int Hashing = 2;

/// The replies that came back, by status.
class Tally {
public:
    using Counts = std::map<int, int>;

    void Add(int status) {
        if (status == 200) ++hashed;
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

    /// Every reply of 200 was hashed, and so far so many came back.
    std::atomic<int> hashed = 0;

private:
    std::mutex mutex;
    Counts counts;
};

struct SignIn {
    int status = 0;
    double seconds = 0;
    /// Hashes answered to others while it waited.
    int behind = 0;
    /// Hashes answered to others while a page that needs no hashing came back just before it, on the same
    /// connection: what the way to the server and back takes under the flood.
    int onTheWay = 0;
};

/// The server once kept its queue's lines in the order of addresses, so the flood's addresses lie between those of
/// the sign-ins, in that order: on loopback "127.10.…" sort before "127.100.…", and "127.200.…" after.
enum class Block { Accounts = 50, Before = 10, Flood = 100, After = 200 };

/// Where a request comes from: the loopback address that it is sent from, and what a proxy in front of the server
/// would add.
struct Origin {
    std::string from;
    std::string header;
};

/// Through a proxy the flood comes from IPv6 networks of their own (2001:db8:…::/56), and the sign-ins from IPv4
/// addresses that sort before them, from 1.x to 199.x, and from 203.0.113.x and 2a00:… after.
constexpr int BeforeFlood[] = {1, 12, 19, 100, 118, 133, 150, 172, 185, 199};

Origin OriginIn(const Settings& settings, Block block, int number) {
    if (!settings.forwarded)
        return {fmt::format("127.{}.{}.{}", static_cast<int>(block), number / 250 % 256, 1 + number % 250), ""};
    std::string address;
    switch (block) {
        case Block::Accounts: address = fmt::format("198.18.{}.{}", number / 250 % 256, 1 + number % 250); break;
        case Block::Before: address = fmt::format("{}.{}.0.1", BeforeFlood[number % 10], number / 10 % 256); break;
        case Block::Flood: address = fmt::format("2001:db8:{:x}:{:x}00::1", number / 256, number % 256); break;
        case Block::After:
            address = number % 2 == 0 ? fmt::format("203.0.113.{}", 1 + number / 2 % 250)
                                      : fmt::format("2a00:{:x}::1", 1 + number / 2);
            break;
    }
    return {"127.0.0.1", fmt::format("X-Forwarded-For: {}\r\n", address)};
}

std::string Name(const Origin& origin) {
    if (origin.header.empty()) return origin.from;
    const std::string_view header = origin.header;
    return std::string(header.substr(header.find(' ') + 1, header.find('\r') - header.find(' ') - 1));
}

/// An account made as a guest.
struct Player {
    Origin origin;
    std::string name;
    std::string password;
    std::string token;
};

Player MakeGuest(int port, const Origin& origin) {
    const JsonView profile = Connection(port, origin.from).Send("POST", "/api/guest", origin.header).Json();
    return {origin, profile["id"].Text(), profile["password"].Text(), profile["token"].Text()};
}

ServerReply Login(Connection& connection, const Origin& origin, const Player& account) {
    return connection.Send("POST", "/api/login", origin.header,
                           EncodeForm({{"username", account.name}, {"password", account.password}}));
}

/// One who changes a guest's password again and again, from the guest's own address, at most once in `pace`.
void Bind(int port, const Player& guest, Steady::duration pace, const std::atomic<bool>& stop, Tally& tally) {
    Connection connection(port, guest.origin.from);
    const std::string header = fmt::format("{}X-Player-Token: {}\r\n", guest.origin.header, guest.token);
    const std::string form =
        EncodeForm({{"email", guest.name + "@example.com"}, {"password", "secret-word"}, {"password2", "secret-word"}});
    for (Steady::time_point next = Steady::now(); !stop; next = std::max(next + pace, Steady::now())) {
        while (!stop && Steady::now() < next)
            std::this_thread::sleep_for(std::min<Steady::duration>(next - Steady::now(), 100ms));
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
    std::vector<Player> accounts;
    for (int i = 0; i < settings.signIns; ++i)
        accounts.push_back(MakeGuest(settings.port, OriginIn(settings, Block::Accounts, i)));
    std::vector<Player> guests;
    for (int address = 0; address < settings.addresses; ++address) {
        const Origin origin = OriginIn(settings, Block::Flood, address);
        for (int guest = 0; guest < settings.guestsPerAddress; ++guest)
            guests.push_back(MakeGuest(settings.port, origin));
    }

    std::atomic<bool> stop = false;
    Tally flood;
    const auto pace = std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(settings.pace));
    std::vector<std::jthread> binders;
    for (int address = 0; address < settings.addresses; ++address) {
        for (int flight = 0; flight < settings.inFlight; ++flight) {
            const Player& guest = guests[address * settings.guestsPerAddress + flight % settings.guestsPerAddress];
            binders.emplace_back([&, port = settings.port] { Bind(port, guest, pace, stop, flood); });
        }
    }
    std::this_thread::sleep_for(3s);

    // Spread over the run, each from an address that the server has not seen, before and after the flood's in turn.
    std::vector<SignIn> signIns(accounts.size());
    std::vector<std::jthread> signers;
    const Steady::duration spacing =
        Steady::duration(std::chrono::seconds(settings.seconds)) / std::max(1, settings.signIns);
    const Tally::Counts floodBefore = flood.Take();
    const Steady::time_point floodStart = Steady::now();
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        signers.emplace_back([&, i] {
            const Origin origin =
                OriginIn(settings, i % 2 == 0 ? Block::Before : Block::After, static_cast<int>(i / 2));
            Connection connection(settings.port, origin.from);
            Steady::time_point start = Steady::now();
            int before = flood.hashed;
            try {
                connection.Send("GET", "/", origin.header);
                signIns[i].onTheWay = flood.hashed - before;
                start = Steady::now();
                before = flood.hashed;
                signIns[i].status = Login(connection, origin, accounts[i]).status;
            } catch (const std::exception&) {
                signIns[i].status = 0;
            }
            signIns[i].seconds = std::chrono::duration<double>(Steady::now() - start).count();
            signIns[i].behind = flood.hashed - before;
            if (signIns[i].status == 200) ++flood.hashed;
        });
        std::this_thread::sleep_for(spacing);
    }
    signers.clear();
    const double floodSeconds = std::chrono::duration<double>(Steady::now() - floodStart).count();
    const Tally::Counts during = flood.Take();
    stop = true;
    binders.clear();

    fmt::print("flood: {} addresses, {} guests each, {} binds in flight each, one in {} s; replies{}\n",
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
        perSecond, hashed(floodBefore), QueueSize, (QueueSize + Hashing) / std::max(perSecond, 1.0));
    for (const auto& [side, first] : {std::pair{"before", 0}, std::pair{"after", 1}}) {
        int answered = 0, asked = 0, inRound = 0, mostBehind = 0;
        double slowest = 0;
        for (std::size_t i = first; i < signIns.size(); i += 2) {
            const SignIn& signIn = signIns[i];
            fmt::print("sign-in from {}: {} in {:.2f} s, behind {} hashes ({} on the way)\n",
                       Name(OriginIn(settings, first == 0 ? Block::Before : Block::After, static_cast<int>(i / 2))),
                       signIn.status, signIn.seconds, signIn.behind, signIn.onTheWay);
            ++asked;
            if (signIn.status == 200) {
                ++answered;
                slowest = std::max(slowest, signIn.seconds);
                mostBehind = std::max(mostBehind, signIn.behind);
                inRound += signIn.behind <= QueueSize + Hashing + signIn.onTheWay;
            }
        }
        fmt::print(
            "{} of {} sign-ins from new addresses that sort {} the flood's answered 200, {} of them within one "
            "round ({} hashes, and those answered while a page came back; the most behind {}), the slowest in "
            "{:.2f} s\n",
            answered, asked, side, inRound, QueueSize + Hashing, mostBehind, slowest);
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
    command->add_option("--pace", settings->pace, "Seconds between the binds of one flood address")
        ->capture_default_str()
        ->check(CLI::Range(0.0, 600.0));
    command->add_flag("--forwarded", settings->forwarded,
                      "Name each address in X-Forwarded-For, to a server started with --behind-proxy: the flood from "
                      "IPv6 networks, the sign-ins from IPv4 and IPv6 addresses on both sides of theirs");
    command->callback([settings] { Run(*settings); });
}

}  // namespace ludo
