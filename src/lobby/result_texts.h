#pragma once

#include <array>
#include <string>

#include "lobby/room_records.h"

/// The words in which a finished match is told.
namespace ludo::ResultTexts {

/// What the match was entered for; 0 or less is practice.
int EntryStake(const RoomDetail& room);

/// The entry, what `seat` made of it, and the house's share.
std::string EndTableLine(const RoomDetail& room, int seat);
/// The guesses, skill cards and planes of one seat.
std::string EndMineLine(const RoomSeat& seat);
/// One seat's entry in the list of all four.
std::string EndRankLine(const RoomDetail& room, int seat);

/// The seats from first to last place; one without a place comes after the others.
std::array<int, 4> SeatsByPlace(const RoomDetail& room);

}  // namespace ludo::ResultTexts
