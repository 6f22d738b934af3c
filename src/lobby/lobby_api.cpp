/*
 * Each request of the lobby runs as a coroutine, and its raw reply is judged before the caller
 * sees it. Whatever answers with a room goes through `Finish`, including the moves of `Roll` and
 * `Pick`, and the room list goes through `FinishList`. Both try the body as JSON first and fall
 * back on the refusal words only when that gives no room, or no list with rooms in it, because
 * names inside a real record may hold the same words.
 */
#include "lobby/lobby_api.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/utf.h"
#include "engine/net/json.h"
#include "session/match_api.h"

namespace ludo::LobbyApi {
namespace {

// Found anywhere in a body, so one word covers every sentence that contains it.
constexpr std::string_view RefusalWords[] = {"已拒绝", "已在", "积分不够", "入场"};

// Path and form are taken by value, so that they live in the coroutine until the reply comes.
TaskOf<RoomReply> Post(std::string path, Form form) {
    co_return Finish(co_await Api::Post(path, std::move(form)));
}

}  // namespace

bool LooksLikeRecord(std::string_view body) {
    const std::size_t start = body.find_first_not_of(" \t\r\n");
    return start != std::string_view::npos && body[start] == '{';
}

bool Refused(const Reply& reply) {
    return !reply.ok || std::ranges::any_of(RefusalWords, [&](auto word) { return Contains(reply.body, word); });
}

RoomReply Finish(Reply reply) {
    std::optional<RoomDetail> room = LooksLikeRecord(reply.body) ? ParseJson<RoomDetail>(reply.body) : std::nullopt;
    // No room has a number below 1, so such a record is as broken as one that does not parse, also when it pulls.
    if (room && room->id <= 0) room.reset();

    const bool pulled = room && room->pull;
    // A room with an OK status that does not pull is accepted, even if its name contains "入场"; the
    // same word in plain text makes a refusal.
    const bool accepted = room ? reply.ok && !pulled : !Refused(reply);
    // A refused reply keeps its room only when that pulls. `RoomReply::Lost` depends on this,
    // since it takes a refusal with a room as not lost.
    if (!accepted && !pulled) room.reset();
    return {accepted, reply.status, std::move(reply.body), std::move(room)};
}

std::optional<RoomList> FinishList(const Reply& reply) {
    if (!reply.ok || !LooksLikeRecord(reply.body)) return std::nullopt;
    std::optional<RoomList> list = ParseJson<RoomList>(reply.body);
    // Only an empty list is checked for the words: with "已在" in the body it gives none, without
    // any of them it is a valid hall with no rooms.
    if (list && list->rooms.empty() && Refused(reply)) return std::nullopt;
    return list;
}

TaskOf<std::optional<RoomList>> ListRooms(std::string kind) {
    co_return FinishList(co_await Api::Get("/api/rooms?kind=" + UrlEscape(kind)));
}

TaskOf<RoomReply> CreateRoom(std::string kind, std::string password) {
    // The server names the room.
    return Post("/api/rooms", {{"name", ""}, {"kind", kind}, {"password", password}});
}

TaskOf<RoomReply> GetRoom(int roomId) {
    co_return Finish(co_await Api::Get(fmt::format("/api/rooms/{}", roomId)));
}

TaskOf<RoomReply> PostRoom(int roomId, std::string action, Form form) {
    return Post(fmt::format("/api/rooms/{}{}", roomId, action), std::move(form));
}

TaskOf<RoomReply> Roll(int matchId) {
    co_return Finish(co_await MatchApi::Roll(matchId));
}

TaskOf<RoomReply> Pick(int matchId, int plane, int shot) {
    co_return Finish(co_await MatchApi::Pick(matchId, plane, shot));
}

}  // namespace ludo::LobbyApi

namespace ludo {

std::string RoomReply::Words() const {
    return accepted ? std::string{} : RefusalWords(status, body);
}

}  // namespace ludo
