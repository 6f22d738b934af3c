#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <span>
#include <vector>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/platform/files.h"
#include "match/rules/skill_card.h"
#include "scripted_player/scripted_player.h"
#include "server/local_server.h"
#include "server/texts.h"

namespace ludo::server {

using namespace std::chrono_literals;
using Guests = std::vector<ScriptedPlayer>;

inline testing::Matcher<ServerReply> IsRefused(const Refusal& refusal) {
    return testing::AllOf(testing::Field(&ServerReply::status, refusal.status),
                          testing::Field(&ServerReply::body, refusal.text));
}

inline Guests MakeGuests(int port, int count) {
    Guests guests;
    for (int i = 0; i < count; ++i) guests.emplace_back(port);
    return guests;
}

/// A TCP connection from a loopback address that sends only what it is told to.
class RawConnection {
public:
    /// With `receiveBuffer`, the kernel keeps no more than about that many bytes that the server sent and this has not
    /// read, so that a large answer left unread keeps the server writing it.
    RawConnection(int port, const std::string& from, int receiveBuffer = 0)
        : descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        if (receiveBuffer > 0)
            EXPECT_EQ(setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer), 0);
        sockaddr_in source{.sin_family = AF_INET};
        inet_pton(AF_INET, from.c_str(), &source.sin_addr);
        const sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(bind(descriptor, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0);
        EXPECT_EQ(connect(descriptor, reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
    }
    ~RawConnection() { close(descriptor); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    void Send(std::string_view bytes) const { send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// Waits for the next bytes from the server, or for it to hang up. False when it hung up.
    bool Receive(std::chrono::milliseconds patience = 10s) const {
        pollfd waiting{.fd = descriptor, .events = POLLIN};
        if (poll(&waiting, 1, static_cast<int>(patience.count())) != 1) return true;
        std::array<char, 4096> bytes{};
        return recv(descriptor, bytes.data(), bytes.size(), MSG_DONTWAIT) > 0;
    }
    /// Whether the server has hung up, once it has had `patience` to.
    bool HungUp(std::chrono::milliseconds patience = 10s) const { return !Receive(patience); }
    /// Whether the server answers the request on this connection, which stays open if it was. The answer must be short.
    bool Answers(std::string_view request, std::chrono::milliseconds patience = 10s) const {
        Send(request);
        pollfd waiting{.fd = descriptor, .events = POLLIN};
        if (poll(&waiting, 1, static_cast<int>(patience.count())) != 1) return false;
        std::array<char, 4096> bytes{};
        return recv(descriptor, bytes.data(), bytes.size(), MSG_DONTWAIT) > 0;
    }
    /// All that the server sends until it hangs up, or until it has been silent for `patience`.
    std::string ReceiveAll(std::chrono::milliseconds patience = 10s) const {
        std::string received;
        std::array<char, 4096> bytes{};
        for (pollfd waiting{.fd = descriptor, .events = POLLIN};
             poll(&waiting, 1, static_cast<int>(patience.count())) == 1;) {
            const ssize_t count = recv(descriptor, bytes.data(), bytes.size(), MSG_DONTWAIT);
            if (count <= 0) break;
            received.append(bytes.data(), static_cast<std::size_t>(count));
        }
        return received;
    }

private:
    int descriptor;
};

/// Starts a match of new guests, each on the seat of their index.
inline Guests StartMatch(int port, std::string_view kind, int count, int stake) {
    Guests players = MakeGuests(port, count);
    const int room = players[0].Host(kind, 0, stake);
    for (int seat = 1; seat < count; ++seat) players[seat].Join(room, seat);
    for (ScriptedPlayer& player : players) player.Ready();
    for (ScriptedPlayer& player : players) player.Room();
    return players;
}

inline void StartLeagueMatch(Guests& players, std::string_view game) {
    for (ScriptedPlayer& player : players) player.QueueForLeague(game);
    for (ScriptedPlayer& player : players) player.AcceptLeagueTable();
    for (ScriptedPlayer& player : players) player.ResumeLeagueRoom();
}

inline ServerReply PlaceBet(ScriptedPlayer& player, std::string_view kind, int pick, int stake) {
    return player.Post(player.MatchPath("/guess"), {{"kind", kind}, {"pick", pick}, {"stake", stake}});
}

inline std::vector<JsonView> History(ScriptedPlayer& player, std::string_view query = "") {
    return player.Get("/api/me/guess?q=" + UrlEscape(query)).Json()["data"]["rows"].Items();
}

inline int BetBalance(ScriptedPlayer& player) {
    int net = 0;
    for (const JsonView& row : History(player)) net += row["net"].Int();
    return net;
}

inline std::vector<PlaneState> PlanesOf(const JsonView& snapshot) {
    return snapshot["planes"].As<std::vector<PlaneState>>();
}

/// The seat to move wins with a one.
inline Opening AboutToWin(int seat, std::string_view kind) {
    Opening opening{.turn = seat};
    for (const int piece : PiecesOf(seat)) opening.pieces[piece] = {Zone::Home, 0, 50};
    opening.pieces[PiecesOf(seat)[0]] = {Zone::Runway, kind == Texts::India ? 4 : 5, 50, 10};
    return opening;
}

/// A real server on loopback, whose clock stands still on a Wednesday noon.
class ServerTest : public testing::Test {
protected:
    static constexpr auto Wednesday = std::chrono::sys_days(std::chrono::January / 2 / 2030) + 12h;

    ServerTest() { Restart(); }

    void Restart(std::chrono::sys_seconds time = Wednesday) {
        server.emplace(LocalServer::Options{
            .dataFolder = folder.Path(), .manualClock = true, .startTime = time, .quickStorage = true});
    }

    ScriptedPlayer Guest() { return ScriptedPlayer(server->Port()); }
    Guests Start(std::string_view kind, int count = 4, int stake = 0) {
        return StartMatch(server->Port(), kind, count, stake);
    }

    /// Lets time pass while these players keep polling.
    void Wait(std::chrono::seconds time, std::span<ScriptedPlayer> present) {
        for (; time > 0s; time -= 1s) {
            server->Advance(1s);
            for (ScriptedPlayer& player : present) player.Room();
        }
    }

    void Throw(ScriptedPlayer& player, int face) {
        server->QueueDice({face});
        ASSERT_EQ(player.Roll().Json()["dice"].Int(), face);
    }

    /// Ends the player's running match with their win.
    JsonView Win(ScriptedPlayer& player) {
        server->Rearrange(player.match, AboutToWin(player.seat, player.Room()["kind"].Text()));
        Throw(player, 1);
        player.Pick(PiecesOf(player.seat)[0]).Json();
        server->Advance(8s);
        return player.Room();
    }

    TemporaryFolder folder;
    std::optional<LocalServer> server;
};

}  // namespace ludo::server

namespace ludo {

inline void PrintTo(const ServerReply& reply, std::ostream* out) {
    *out << reply.status << ' ' << reply.body;
}

inline void PrintTo(const PlaneState& plane, std::ostream* out) {
    *out << "zone " << static_cast<int>(plane.zone) << " cell " << plane.cell << " steps " << plane.steps << " hp "
         << plane.hp;
}

}  // namespace ludo
