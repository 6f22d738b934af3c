#pragma once

#include <string>

#include "lobby/lobby_api.h"

namespace ludo {

class LudoLobby;

/// What the player can ask of the current room. The requests run on the lobby, as the waiting room may be drawn again
/// while one is out; a reply that comes when the player has left the room is dropped.
class RoomActions {
public:
    explicit RoomActions(LudoLobby& owner) : lobby(owner) {}

    Task Sit(int seat);
    Task ReadyUp();
    /// An empty text is a stake of 0.
    Task SetStake(std::string typed);
    Task Kick(int seat);
    Task Dismiss();
    /// Ends in the hall, whatever the server says.
    Task Leave();

    /// Reads the room and shows it, with `complaint` under it. When the server refuses, shows the hall.
    Task RefreshRoom(std::string complaint = {});

private:
    /// None when the reply is no longer wanted.
    TaskOf<std::optional<RoomReply>> Post(std::string action, Form form = {});

    LudoLobby& lobby;
};

}  // namespace ludo
