/*
 * Sends the player's requests about the current room and shows what comes of them. The actions go
 * through `Post`, which notes the room before the request and gives nothing back if the player is
 * in another one by the time the reply arrives. A refusal mostly leads to `RefreshRoom`, which
 * reads the room again and puts the complaint under it.
 */
#include "lobby/room_actions.h"

#include "audio/ludo_sfx.h"
#include "engine/core/utf.h"
#include "lobby/ludo_lobby.h"
#include "lobby/waiting_room.h"
#include "session/current_room.h"

namespace ludo {

TaskOf<std::optional<RoomReply>> RoomActions::Post(std::string action, Form form) {
    const int roomId = CurrentRoom::id;
    RoomReply reply = co_await LobbyApi::PostRoom(roomId, std::move(action), std::move(form));
    // If the request left from room 12 and the player is now in 15, the reply is dropped, so it
    // cannot pull the page back to 12.
    if (CurrentRoom::id != roomId) co_return std::nullopt;
    co_return reply;
}

Task RoomActions::Sit(int seat) {
    const auto reply = co_await Post("/sit", {{"seat", seat}});
    if (!reply) co_return;
    if (reply->accepted) LudoSfx::Sit();
    // The room is read again either way, as a refusal may mean that another player changed it
    // first.
    co_await RefreshRoom(reply->accepted ? "" : PlayerText(reply->Words(), "这个座位坐不了"));
}

Task RoomActions::ReadyUp() {
    const auto reply = co_await Post("/ready");
    if (!reply) co_return;
    if (!reply->accepted) co_return co_await RefreshRoom(PlayerText(reply->Words(), "还不能准备"));
    LudoSfx::Ready();
    // An accepted reply that carries the room is shown directly, without a second request.
    if (reply->room) lobby.ShowRoom(*reply->room);
}

Task RoomActions::SetStake(std::string typed) {
    const std::string stake = Utf::Trim(typed);
    const auto reply = co_await Post("/stake", {{"stake", stake.empty() ? "0" : stake}});
    if (!reply) co_return;
    if (!reply->accepted) co_return co_await RefreshRoom(PlayerText(reply->Words(), "每场积分没改成"));
    if (reply->room) lobby.ShowRoom(*reply->room);
}

Task RoomActions::Kick(int seat) {
    const auto reply = co_await Post("/kick", {{"seat", seat}});
    if (reply) co_await RefreshRoom(reply->accepted ? "" : PlayerText(reply->Words(), "请离不了"));
}

Task RoomActions::Dismiss() {
    const auto reply = co_await Post("/dismiss");
    if (!reply) co_return;
    if (reply->accepted) co_return lobby.LoadHall();
    // Looked up after the wait, since the page may have been replaced meanwhile.
    if (auto* page = lobby.Shell().Showing<WaitingRoom>()) {
        page->Note()->SetText(PlayerText(reply->Words(), "解散不了")).SetColor(LobbyShell::RefusalInk);
    }
}

Task RoomActions::Leave() {
    // This tests whether there is a reply, not whether it was accepted.
    if (co_await Post("/leave")) lobby.LoadHall();
}

Task RoomActions::RefreshRoom(std::string complaint) {
    const int roomId = CurrentRoom::id;
    const RoomReply reply = co_await LobbyApi::GetRoom(roomId);
    if (CurrentRoom::id != roomId) co_return;
    if (reply.Lost()) co_return lobby.LoseRoom(reply.Words());
    if (!reply.room) {
        // An accepted reply without a room leaves a waiting room that is on show as it is, and the
        // complaint is not shown.
        if (!reply.accepted || !lobby.Shell().Showing<WaitingRoom>()) lobby.LoadHall();
        co_return;
    }
    lobby.ShowRoom(*reply.room);
    if (!complaint.empty()) lobby.Complain(complaint, 100);
}

}  // namespace ludo
