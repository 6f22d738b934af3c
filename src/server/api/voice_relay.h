#pragma once

#include <cstddef>
#include <string_view>

#include "server/api/world.h"

namespace ludo::server {

constexpr std::size_t MaxVoiceTake = 286'720;

/// Sends a member's WAV file, after their seat's number, to the others of the room. Anything else is dropped, and so
/// are takes that come faster than anyone can speak (`Limits::PassVoice`).
void RelayVoice(World& world, int roomId, const Account& speaker, std::string_view take);

}  // namespace ludo::server
