/*
 * Reads a room number or a league request out of the opening address, and writes the address that
 * invites a friend to a room.
 */
#include "lobby/launch_link.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/core/utf.h"
#include "session/server_address.h"

namespace ludo {
namespace {

constexpr int HighestLinkedRoom = 100'000'000;

/// All that follows the first `key`.
std::string_view After(std::string_view address, std::string_view key) {
    const std::size_t at = address.find(key);
    return at == std::string_view::npos ? std::string_view{} : address.substr(at + key.size());
}

int RoomInPage(std::string_view address) {
    const std::string_view digits = After(address, "room=");
    int room = 0;
    // Parsing stops at the first character that is no digit, so "12&x=1" gives 12. Text without a
    // number, or one too large for an int, leaves the 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), room);
    return room > 0 && room <= HighestLinkedRoom ? room : 0;
}

}  // namespace

LaunchLink LaunchLink::Parse(std::string_view address) {
    if (const int linked = RoomInPage(address)) return {.room = linked};
    if (!Contains(address, "league=")) return {};
    return {.league = true, .cupAlias = std::string{After(address, "#cup=")}};
}

std::string InviteLink(int roomId) {
    return fmt::format("{}/?room={}", ServerAddress::Web(), roomId);
}

}  // namespace ludo
