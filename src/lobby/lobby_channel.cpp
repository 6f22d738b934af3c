/*
 * Listens on a socket for the hall's room list and hands over the newest one when polled. `Open`
 * puts the kind and the player's token into the address, and `Drain` empties the queue without
 * waiting.
 */
#include "lobby/lobby_channel.h"

#include <fmt/format.h>

#include "engine/net/json.h"
#include "engine/net/url.h"
#include "session/server_address.h"
#include "session/sign_in.h"

namespace ludo {
namespace {

struct Push {
    std::string type;
    RoomList list;

    // The list's fields lie in the same object as `type`, so `type` must be read first to decide
    // whether they are read at all.
    void ReadJson(JsonReader& json) {
        JSON_FIELDS(json, type);
        if (type == "rooms") list.ReadJson(json);
    }
};

}  // namespace

void LobbyChannel::Open(std::string_view kind) {
    if (SignIn::token.empty()) return;
    channel.Open(ServerAddress::SocketUrl(
        fmt::format("/ws/lobby?kind={}&token={}&{}", UrlEscape(kind), UrlEscape(SignIn::token), DeviceQuery())));
}

std::optional<RoomList> LobbyChannel::Drain() {
    std::optional<RoomList> newest;
    // Each list replaces the one before it, while broken messages and other types are dropped
    // without losing a list already found.
    while (const auto message = channel.Receive()) {
        if (auto push = ParseJson<Push>(message->data); push && push->type == "rooms") newest = std::move(push->list);
    }
    return newest;
}

}  // namespace ludo
