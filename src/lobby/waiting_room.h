#pragma once

#include "lobby/lobby_shell.h"
#include "lobby/room_records.h"
#include "lobby/seat_card.h"

namespace ludo {

class LudoLobby;

/// The page of a room with its four seats. It shows one snapshot, and polls for one that differs, which it hands to the
/// lobby: that is also how a waiting player gets into a match that has started.
class WaitingRoom final : public LobbyPage {
public:
    WaitingRoom(LudoLobby& owner, RoomDetail snapshot) : lobby(owner), room(std::move(snapshot)) {}

private:
    void Wake() override;
    void Refit() override;

    Task WatchRoom();

    void AddTitle();
    void AddKeys();
    /// Gives the distance from the page's top to the cards' bottom.
    float AddSeatCards();
    void AddNote(float top);
    void Take(SeatOffer offer, int seat);

    LudoLobby& lobby;
    RoomDetail room;
    PageFrame frame;
    Ref<UiRect> head;
};

}  // namespace ludo
