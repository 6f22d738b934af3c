#pragma once

#include <optional>
#include <string_view>

#include "lobby/room_records.h"
#include "session/channel.h"

namespace ludo {

/// The server's pushes of the hall's room list. It reconnects for as long as it lives.
class LobbyChannel {
public:
    /// Without a token it stays down.
    void Open(std::string_view kind);

    /// Once a frame: the newest list that has come since the last call.
    std::optional<RoomList> Drain();

private:
    Channel channel{{.logTag = "[LudoLobby] ", .reconnect = true, .spacing = 2}};
};

}  // namespace ludo
