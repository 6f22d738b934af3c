/*
 * Plays one match to its end on a local server and keeps what yellow was told along the way. The
 * players join, the server is seeded and all get ready. Then whoever has the turn throws or picks,
 * two seconds pass, and yellow bets and tries to draw a card before the snapshot closes the step.
 */
#include "fuzz/recorded_match.h"

#include "match/rules/seat.h"
#include "scripted_player/scripted_player.h"
#include "server/texts.h"

namespace ludo {

RecordedMatch::RecordedMatch(server::LocalServer& server, std::string_view kind) {
    std::vector<ScriptedPlayer> players;
    // The reference to yellow points into this vector while the others are added, so it must not
    // reallocate.
    players.reserve(SeatCount);
    ScriptedPlayer& yellow = players.emplace_back(server.Port());
    viewer = yellow.name;
    yellow.Host(kind, Seat::Yellow, 100);
    for (int seat = 1; seat < SeatCount; ++seat) players.emplace_back(server.Port()).Join(yellow.room, seat);
    server.Seed(1);
    for (ScriptedPlayer& player : players) player.Ready();
    for (ScriptedPlayer& player : players) player.Room();
    ScriptedChannel channel = yellow.Listen(fmt::format("/ws/match?match={}&", yellow.match));

    // One step lives through the whole loop and is copied into the list, so a field that a turn
    // doesn't set keeps its text from before.
    for (Step step; yellow.Room()["status"].Text() == "进行中"; steps.push_back(step)) {
        ScriptedPlayer& mover = players[yellow.Room()["turn"].Int()];
        const JsonView seen = mover.Room();
        const bool throws = seen["dice"].Int() == 0;
        const ServerReply reply = throws ? mover.Roll() : mover.Pick(MovablePieces(seen).at(0));
        if (reply.Ok()) step.reply = reply.body;
        if (reply.Ok() && seen["rules"].Text() != "印度棋") step.message = channel.Await(throws ? "rolled" : "moved");
        server.Advance(std::chrono::seconds(2));

        yellow.Post(yellow.MatchPath("/guess"), {{"kind", server::Texts::BetKinds[0]}, {"pick", 6}, {"stake", 10}});
        step.bets = yellow.Get(yellow.MatchPath("/guess")).body;
        if (const ServerReply drawn = yellow.Post(yellow.MatchPath("/skill"), {{"take", "skill"}}); drawn.Ok()) {
            step.cards = drawn.body;
            const int plane = steps.size() % PiecesPerSeat;
            yellow.Post(yellow.MatchPath("/pack"), {{"id", drawn.Json()["data"]["id"].Int()}, {"plane", plane}});
        }
        for (ScriptedPlayer& player : players) player.Room();
        step.snapshot = yellow.Get(yellow.RoomPath()).body;
    }
}

}  // namespace ludo
