#pragma once

#include <functional>
#include <string_view>

#include "lobby/room_records.h"
#include "look/kit.h"

namespace ludo {

/// What the viewer can do with a seat.
enum class SeatOffer { None, Sit, Ready, Kick };

/// The viewer owns the room, and no match is running in it.
bool ActsAsOwner(const RoomDetail& room, std::string_view viewer);
SeatOffer OfferFor(const RoomDetail& room, int seat, std::string_view viewer);

/// One seat of the waiting room as the signed-in player sees it: its pilot, its occupant and their state, and the key
/// of its offer, which calls `take`.
Image& BuildSeatCard(UiObject parent, const Place& place, const RoomDetail& room, int seat,
                     std::function<void(SeatOffer)> take);

}  // namespace ludo
