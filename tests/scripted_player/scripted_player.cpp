/*
 * Plays a seat without the game, through the server's HTTP calls and WebSockets. A player signs in
 * on construction and keeps the token, which goes with its later requests. Calls that return a
 * room snapshot pass through TakeSnapshot, which updates room, match and seat; RoomPath and
 * MatchPath build the next address from these, so a player must host, join or resume before it
 * acts in a room. MovablePieces applies the game's own rules to a snapshot, so that Play can
 * choose a legal move.
 */
#include "scripted_player/scripted_player.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "engine/core/utf.h"
#include "india/rules/india_turn.h"
#include "match/rules/ludo_rules.h"

namespace ludo {
namespace {

// Tests the condition at least once, then about every millisecond, and gives false after 20
// seconds.
bool WaitUntil(auto done) {
    using namespace std::chrono;
    const auto limit = steady_clock::now() + 20s;
    while (!done()) {
        if (steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

}  // namespace

ScriptedChannel::ScriptedChannel(const std::string& url) : socket(std::make_unique<WebSocket>(url)) {
    WaitUntil([&] { return socket->State() != SocketState::Connecting; });
    // A wait that ran out leaves the state at Connecting, which throws here too.
    if (socket->State() != SocketState::Open) throw std::runtime_error("No channel: " + socket->Error());
}

std::string ScriptedChannel::Await(std::string_view part) {
    std::optional<SocketMessage> message;
    WaitUntil([&] {
        // Read before the queue is emptied: a message that comes in just ahead of the close is
        // then still found, at the latest in the next round. Messages without the wanted part are
        // dropped for good.
        const bool closed = socket->State() == SocketState::Closed;
        while ((message = socket->Receive()) && !Contains(message->data, part)) continue;
        return message || closed;
    });
    if (!message) throw std::runtime_error(fmt::format("No message with {}", part));
    return std::move(message->data);
}

bool ScriptedChannel::AwaitClose() {
    return WaitUntil([&] { return socket->State() == SocketState::Closed; });
}

std::string ScriptedPlayer::NewAddress() {
    // From 127.1.0.1 on, clear of the 127.0.0.1 that everything else uses; each ends in 1 to 250.
    static std::atomic<int> count = 0;
    const int number = count++;
    return fmt::format("127.{}.{}.{}", 1 + number / 250 / 256 % 254, number / 250 % 256, 1 + number % 250);
}

ScriptedPlayer::ScriptedPlayer(int serverPort, const std::string& from)
    : address(from), port(serverPort), connection(std::make_unique<Connection>(port, address)) {
    // There is no token yet, so this request goes out without the header. The password is kept so
    // that the same account can log in again.
    const ServerReply reply = Post("/api/guest");
    TakeProfile(reply);
    password = reply.Json()["password"].Text();
}

ScriptedPlayer::ScriptedPlayer(int serverPort, const std::string& login, const std::string& secret,
                               const std::string& from)
    : address(from), password(secret), port(serverPort), connection(std::make_unique<Connection>(port, address)) {
    TakeProfile(Post("/api/login", {{"username", login}, {"password", password}}));
}

void ScriptedPlayer::TakeProfile(const ServerReply& reply) {
    const JsonView profile = reply.Json();
    name = profile["id"].Text();
    token = profile["token"].Text();
}

JsonView ScriptedPlayer::TakeSnapshot(const ServerReply& reply) {
    JsonView snapshot = reply.Json();
    room = snapshot["id"].Int();
    match = snapshot["matchId"].Int();
    // Stays -1 when no seat in the snapshot holds this player's name, as after entering a room
    // without sitting down.
    seat = -1;
    for (int i = 0; i < SeatCount; ++i) {
        if (snapshot.Of("seat", i).Text() == name) seat = i;
    }
    return snapshot;
}

std::string ScriptedPlayer::TokenHeader() const {
    return token.empty() ? "" : fmt::format("X-Player-Token: {}\r\n", token);
}

ServerReply ScriptedPlayer::Get(std::string_view path) {
    return connection->Send("GET", path, TokenHeader());
}

ServerReply ScriptedPlayer::Post(std::string_view path, const Form& form) {
    return connection->Send("POST", path, TokenHeader(), EncodeForm(form));
}

ServerReply ScriptedPlayer::Upload(std::string_view path, std::string_view file) {
    // The boundary is fixed, so the file must not itself contain a line that starts with --edge.
    return connection->Send(
        "POST", path, TokenHeader() + "Content-Type: multipart/form-data; boundary=edge\r\n",
        fmt::format("--edge\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a\"\r\n\r\n{}\r\n--edge--\r\n",
                    file));
}

ScriptedChannel ScriptedPlayer::Listen(std::string_view target) const {
    // The token is appended as it is, so target has to end in a question mark or an ampersand.
    return ScriptedChannel(fmt::format("ws://127.0.0.1:{}{}token={}", port, target, token));
}

std::string ScriptedPlayer::RoomPath(std::string_view action) const {
    return fmt::format("/api/rooms/{}{}", room, action);
}

std::string ScriptedPlayer::MatchPath(std::string_view action) const {
    return fmt::format("/api/matches/{}{}", match, action);
}

int ScriptedPlayer::Host(std::string_view kind, int onSeat, int stake, std::string_view code) {
    // The order matters: the first reply sets room, which RoomPath needs for the next two. A
    // refusal at any step throws in TakeSnapshot.
    TakeSnapshot(Post("/api/rooms", {{"name", ""}, {"kind", kind}, {"password", code}}));
    TakeSnapshot(Post(RoomPath("/stake"), {{"stake", stake}}));
    TakeSnapshot(Post(RoomPath("/sit"), {{"seat", onSeat}}));
    return room;
}

void ScriptedPlayer::Join(int roomId, int onSeat, std::string_view code) {
    TakeSnapshot(Post(fmt::format("/api/rooms/{}/enter", roomId), {{"password", code}}));
    TakeSnapshot(Post(RoomPath("/sit"), {{"seat", onSeat}}));
}

JsonView ScriptedPlayer::Ready() {
    return TakeSnapshot(Post(RoomPath("/ready")));
}

JsonView ScriptedPlayer::Room() {
    return TakeSnapshot(Get(RoomPath()));
}

ServerReply ScriptedPlayer::Roll() {
    // The reply is returned unchecked, so a test can also look at a refusal.
    return Post(MatchPath("/roll"), {{"player", name}});
}

ServerReply ScriptedPlayer::Pick(int piece, int shot) {
    return Post(MatchPath("/pick"), {{"player", name}, {"plane", piece}, {"shot", shot}});
}

bool ScriptedPlayer::Play() {
    const JsonView snapshot = Room();
    if (snapshot["status"].Text() != "进行中" || snapshot["turn"].Int() != seat) return false;
    // One call makes one step: a throw while the dice are 0, otherwise a pick. A whole turn
    // therefore takes two calls. If no piece can move, at(0) throws.
    return (snapshot["dice"].Int() == 0 ? Roll() : Pick(MovablePieces(snapshot).at(0))).Ok();
}

int ScriptedPlayer::Balance() {
    return Get("/api/me").Json()["balance"].Int();
}

ServerReply ScriptedPlayer::LeagueAction(std::string_view action, Form form) {
    form.emplace_back("version", 1);
    form.emplace_back("week", Get("/api/league/current").Json()["Week"].Text());
    return Post(fmt::format("/api/league/{}", action), form);
}

void ScriptedPlayer::QueueForLeague(std::string_view game) {
    LeagueAction("enroll").Json();
    // Json is called only for its check: it throws if the server refused.
    LeagueAction("queue", {{"game", game}}).Json();
}

void ScriptedPlayer::AcceptLeagueTable() {
    const JsonView ticket = Get("/api/league/current").Json()["Queue"];
    LeagueAction("accept", {{"ticket", ticket["ID"].Text()}, {"group", ticket["Group"].Text()}}).Json();
}

JsonView ScriptedPlayer::ResumeLeagueRoom() {
    // Set by hand first, because RoomPath needs the room before any snapshot of it has come.
    room = Get("/api/league/current").Json()["Room"].Int();
    return TakeSnapshot(Post(RoomPath("/resume")));
}

std::vector<int> MovablePieces(const JsonView& snapshot) {
    // Throws when the planes are not a valid set, before any of them is used as an index.
    const Planes planes = LudoRules::ToPlanes(snapshot["planes"].As<std::vector<PlaneState>>()).value();
    const auto pack = snapshot["pack"].As<std::vector<SkillCard>>();
    const int seat = snapshot["turn"].Int();
    const int dice = snapshot["dice"].Int();

    std::vector<int> pieces;
    if (snapshot["rules"].Text() == "印度棋") {
        IndiaPosition position;
        for (int i = 0; i < PieceCount; ++i) {
            // The server sends both games' pieces in the same records, so the zone is carried over
            // by its number; Zone and IndiaZone must keep the same order.
            position[i] = {static_cast<IndiaZone>(planes[i].zone), planes[i].cell, planes[i].steps};
        }
        IndiaArms arms;
        arms.Take(pack, seat);
        for (const IndiaMove& move : IndiaTurn::Offer(position, arms, seat, dice, 0).moves)
            pieces.push_back(move.piece);
    } else {
        // LegalMoves covers the throw itself, and WithPack adds the take-offs that a card allows.
        for (const LudoMove& move :
             LudoRules::WithPack(LudoRules::LegalMoves(planes, seat, dice), planes, seat, dice, pack)) {
            pieces.push_back(move.plane);
        }
    }
    return pieces;
}

}  // namespace ludo
