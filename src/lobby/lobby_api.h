#pragma once

#include <optional>
#include <string>

#include "lobby/room_records.h"
#include "session/api.h"
#include "session/current_room.h"

namespace ludo {

/// The answer to a request of the lobby.
struct RoomReply {
    bool accepted = false;
    /// 0 when no whole reply arrived.
    int status = 0;
    /// Empty when the connection failed.
    std::string body;
    /// The room that the body describes, which always has a number above 0. Of a refusal: only the room in which the
    /// player is still held.
    std::optional<RoomDetail> room;

    /// Told by the server's own words only: a page that answers in its place says nothing of the room.
    bool Lost() const { return !accepted && !room && CurrentRoom::Lost(Words()); }
    /// What a refusal says, for `PlayerText`: empty when it was accepted, and otherwise `RefusalWords`, which has none
    /// for a record.
    std::string Words() const;
};

/// The lobby's requests. The server refuses either with an error status or in words, so every reply is judged first.
namespace LobbyApi {

/// Most refusals are a line of plain text, which is not worth a warning about broken JSON.
bool LooksLikeRecord(std::string_view body);
/// The request failed, or its body has one of the words that the server refuses with.
bool Refused(const Reply& reply);
/// A body that really is a room is accepted whatever words its names hold.
RoomReply Finish(Reply reply);
/// Likewise for a room list; none for a refusal and for a body that is no list.
std::optional<RoomList> FinishList(const Reply& reply);

TaskOf<std::optional<RoomList>> ListRooms(std::string kind);
/// An empty password makes a public room.
TaskOf<RoomReply> CreateRoom(std::string kind, std::string password);
TaskOf<RoomReply> GetRoom(int roomId);
/// `action` is "/enter", "/sit", "/ready", "/stake", "/kick", "/dismiss", "/leave" or "/resume".
TaskOf<RoomReply> PostRoom(int roomId, std::string action, Form form = {});

TaskOf<RoomReply> Roll(int matchId);
/// A `shot` of -1 is none.
TaskOf<RoomReply> Pick(int matchId, int plane, int shot);

}  // namespace LobbyApi
}  // namespace ludo
