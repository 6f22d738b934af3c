#pragma once

#include <span>
#include <string>

#include "server/api/json_writer.h"
#include "server/lobby/rooms.h"

/// The records that more than one reply or push carries, as the client reads them.
namespace ludo::server {

void Write(JsonWriter& json, const PlaneState& plane);
void Write(JsonWriter& json, const LudoMove& move);
void Write(JsonWriter& json, const SkillCard& card);
void Write(JsonWriter& json, const VoiceNote& note);

/// The room as the viewer may see it: of all the cards in the packs, only their own.
void WriteSnapshot(JsonWriter& json, const Room& room, const Account& viewer, Time now);
void WriteRoomList(JsonWriter& json, Rooms& rooms, GameKind kind, const Account& viewer);

/// Refuses any other text than the name of a game.
GameKind ParseKind(std::string_view name);
/// The cards' names as one text.
std::string JoinNames(std::span<const SkillCard> cards);

}  // namespace ludo::server
