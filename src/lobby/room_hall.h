#pragma once

#include "lobby/lobby_channel.h"
#include "lobby/lobby_shell.h"

namespace ludo {

class LudoLobby;

/// The page that lists the rooms of the lobby's game, and keeps the list current.
class RoomHall final : public LobbyPage {
public:
    explicit RoomHall(LudoLobby& owner) : lobby(owner) {}

private:
    void Wake() override;
    void Update() override;
    void Refit() override;

    Task LoadRooms();
    void BuildRoomHead();
    void BuildList();
    /// Does nothing when the list is the one that is shown.
    void PaintRooms(RoomList list);
    void AddEmptyCard();
    void AddRoomRow(const RoomCard& room, bool unfinished);

    float HeadHeight() const;

    LudoLobby& lobby;
    PageFrame frame;
    LobbyChannel channel;
    Ref<UiRect> rows;
    Vec2 rowSize{0};
    std::optional<RoomList> painted;
};

}  // namespace ludo
