#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <vector>

#include <gmock/gmock.h>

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
