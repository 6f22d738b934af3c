/*
 * Leads the player into a room by creating one, entering one, coming back to one or inviting a
 * friend. Creation and entry run as tasks on the lobby and end in the room, a question for the
 * password, or a remark. Replies pass through `OpenedPull` first, because the server may answer
 * with the room that still holds the player instead of the one asked for. `Update` has to run each
 * frame for `Rejoin` to know about taps made while it waits.
 */
#include "lobby/room_entry.h"

#include <fmt/format.h>

#include "engine/core/scope_exit.h"
#include "engine/core/utf.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "lobby/launch_link.h"
#include "lobby/lobby_sheets.h"
#include "lobby/ludo_lobby.h"
#include "lobby/room_hall.h"
#include "session/current_room.h"

namespace ludo {

void RoomEntry::AskCreate() {
    LobbySheets::AskCode(lobby.Shell().Root(), "房间密码，不填就是公开房", "创建",
                         [this](std::string password) { lobby.Run(CreateRoom(std::move(password), Then::Wait)); });
}

void RoomEntry::AskEnter(int roomId) {
    LobbySheets::AskCode(lobby.Shell().Root(), "输入房间密码", "进入",
                         [this, roomId](std::string password) { Enter(roomId, std::move(password)); });
}

void RoomEntry::Enter(int roomId, std::string password) {
    lobby.Run(RequestEntry(roomId, std::move(password)));
}

void RoomEntry::Return(int roomId, std::string word) {
    lobby.Run(Rejoin(roomId, std::move(word)));
}

void RoomEntry::Update() {
    // Counts presses only while `Rejoin` is waiting; they matter once its reply is in.
    if (returning && Input::CurrentPointer().pressed) tappedOnTheWay = true;
}

void RoomEntry::AskInvite() {
    if (CurrentRoom::id > 0) {
        CopyRoomLink(CurrentRoom::id);
    } else if (lobby.Shell().Showing<RoomHall>()) {
        // The hall already belongs to one game, so the kind is settled there. Elsewhere it is
        // asked for and stored first, as `CreateRoom` reads it from the lobby.
        lobby.Run(CreateRoom("", Then::OfferLink));
    } else {
        LobbySheets::AskGame(lobby.Shell().Root(), [this](std::string_view kind) {
            lobby.gameKind = kind;
            lobby.Run(CreateRoom("", Then::OfferLink));
        });
    }
}

Task RoomEntry::CreateRoom(std::string password, Then then) {
    // A second tap while a creation is out does nothing, so it does not make a second room.
    if (creating) co_return;
    const auto busy = Raise(creating);
    const RoomReply reply = co_await LobbyApi::CreateRoom(lobby.gameKind, std::move(password));
    // Tested before `reply.room` is used, since a held room also arrives in that field and would
    // pass for the new one.
    if (OpenedPull(reply)) co_return;
    if (!reply.room) co_return lobby.Shell().Remark("创建失败");

    lobby.ShowRoom(*reply.room);
    if (then != Then::OfferLink) co_return;
    // Copied out because the sheet's callback may run long after the reply is gone.
    const int id = reply.room->id;
    LobbySheets::OfferLink(lobby.Shell().Root(), InviteLink(id), [this, id] { CopyRoomLink(id); });
}

Task RoomEntry::RequestEntry(int roomId, std::string password) {
    TakeEntry(roomId, co_await LobbyApi::PostRoom(roomId, "/enter", {{"password", password}}));
}

void RoomEntry::TakeEntry(int roomId, const RoomReply& reply) {
    if (OpenedPull(reply)) return;
    if (reply.room) return lobby.ShowRoom(*reply.room);

    const std::string message = PlayerText(reply.Words(), "进不去这间房");
    // The message text itself decides: one that mentions the password leads back to the question
    // for it, and others are just remarked. The fallback text above does not mention it.
    if (Contains(message, "密码")) {
        LobbySheets::ShowNotice(lobby.Shell().Root(), message, [this, roomId] { AskEnter(roomId); });
    } else {
        lobby.Shell().Remark(message);
    }
}

Task RoomEntry::Rejoin(int roomId, std::string word) {
    // Where the room's own refusals stand.
    constexpr float Rise = 100;
    const auto away = Raise(returning);
    tappedOnTheWay = false;
    const RoomReply reply = co_await LobbyApi::PostRoom(roomId, "/enter", {{"password", ""}});
    // Nothing has been shown since the board that the player left; unless the way leads back there, it leads home.
    if (!reply.room || reply.room->pull) lobby.ShowGamePick();
    TakeEntry(roomId, reply);
    // A word given by the caller takes precedence over the one about lost taps.
    if (word.empty() && tappedOnTheWay) word = SignIn::LostOnTheWay;
    // Said only if the entry really ended in this room, and not over the home page or another
    // room.
    if (!word.empty() && CurrentRoom::id == roomId) lobby.Complain(word, Rise);
}

bool RoomEntry::OpenedPull(const RoomReply& reply) {
    if (!reply.room || !reply.room->pull) return false;
    const RoomDetail& held = *reply.room;
    // The held room can be opened here if it is of the lobby's game or names none. For another
    // game the player is just told where they are held. Both count as dealt with, so the caller
    // stops.
    if (held.kind.empty() || held.kind == lobby.gameKind) {
        lobby.ShowRoom(held);
        lobby.Complain("这局还没结束，不能去别的房间", 90);
    } else {
        lobby.Shell().Remark(fmt::format("还在{}里。练习局会让出座位；积分局要先结束或退出", held.kind));
    }
    return true;
}

void RoomEntry::CopyRoomLink(int roomId) {
    Clipboard::SetText(InviteLink(roomId));
    lobby.Shell().FlashLine("链接已复制，发给好友");
}

}  // namespace ludo
