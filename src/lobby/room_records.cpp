/*
 * Turns the server's JSON into room records and answers questions about them. RoomDetail::ReadJson
 * takes the room's own fields, then those of the base snapshot, then spreads the per-seat data
 * over `seats` with two helpers: one for numbered keys, one for comma lists that Flag picks apart.
 * RoomSnap condenses the result into a string, so that two snapshots can be compared cheaply.
 */
#include "lobby/room_records.h"

#include <fmt/format.h>

#include "engine/net/json.h"
#include "session/current_room.h"

namespace ludo {
namespace {

/// The server writes the seats family by family: "place0" to "place3", then "net0"...
template <class T>
void ReadFamily(JsonReader& json, std::string_view prefix, std::array<RoomSeat, SeatCount>& seats,
                T RoomSeat::* field) {
    // With the prefix "seat", i = 2 reads the key "seat2" into seats[2].player. T follows from the
    // member pointer, so text and numbers share this loop.
    for (std::size_t i = 0; i < seats.size(); ++i) json.Field(fmt::format("{}{}", prefix, i), seats[i].*field);
}

void ReadFlags(JsonReader& json, std::string_view key, std::array<RoomSeat, SeatCount>& seats, bool RoomSeat::* flag) {
    std::string list;
    json.Field(key, list);
    for (int i = 0; i < std::ssize(seats); ++i) seats[i].*flag = Flag(list, i);
}

}  // namespace

void RoomCard::ReadJson(JsonReader& json) {
    JSON_FIELDS(json, id, name, members, chess, stake, locked);
}

void RoomList::ReadJson(JsonReader& json) {
    JSON_FIELDS(json, rooms, playing);
}

void RoomDetail::ReadJson(JsonReader& json) {
    JSON_FIELDS(json, id, name, kind, owner, members, pull, matchStake, rake);
    JSON_FIELDS(json, rules, seconds, dropClock, drops);
    // Has to be qualified: this ReadJson hides the inherited one, and a bare call would recurse.
    RoomSnapshot::ReadJson(json);

    ReadFlags(json, "ready", seats, &RoomSeat::ready);
    ReadFlags(json, "bot", seats, &RoomSeat::bot);
    ReadFlags(json, "away", seats, &RoomSeat::away);
    ReadFamily(json, "seat", seats, &RoomSeat::player);
    ReadFamily(json, "score", seats, &RoomSeat::score);
    ReadFamily(json, "place", seats, &RoomSeat::place);
    ReadFamily(json, "net", seats, &RoomSeat::net);
    ReadFamily(json, "step", seats, &RoomSeat::step);
    ReadFamily(json, "home", seats, &RoomSeat::home);
    ReadFamily(json, "hit", seats, &RoomSeat::hit);
    ReadFamily(json, "hitBy", seats, &RoomSeat::hitBy);
    ReadFamily(json, "guessIn", seats, &RoomSeat::guessIn);
    ReadFamily(json, "guessKept", seats, &RoomSeat::guessKept);
    ReadFamily(json, "guessTake", seats, &RoomSeat::guessTake);
    ReadFamily(json, "got", seats, &RoomSeat::got);
    ReadFamily(json, "used", seats, &RoomSeat::used);
    ReadFamily(json, "held", seats, &RoomSeat::held);
}

bool RoomDetail::League() const {
    return id >= CurrentRoom::CupBase;
}

// An empty user id finds no seat, because HeldBy refuses it; otherwise it would match the free
// ones.
std::optional<int> RoomDetail::SeatOf(std::string_view userId) const {
    for (int seat = 0; seat < std::ssize(seats); ++seat) {
        if (seats[seat].HeldBy(userId)) return seat;
    }
    return std::nullopt;
}

const RoomSeat& RoomDetail::SeatAt(int seat) const {
    // Static, because the function returns a reference that must outlive the call. Callers may
    // therefore pass -1 for "no seat" and read a free seat's defaults.
    static const RoomSeat none;
    return seat >= 0 && seat < std::ssize(seats) ? seats[seat] : none;
}

// Drops one entry for each seat before the wanted one: for "1,0,1" and seat 2 it removes "1,",
// then "0,", and compares the remaining "1". Seat 3 runs out of commas and gives false; a negative
// seat skips the loop and fails the last test.
bool Flag(std::string_view list, int seat) {
    for (; seat > 0; --seat) {
        const std::size_t comma = list.find(',');
        if (comma == std::string_view::npos) return false;
        list.remove_prefix(comma + 1);
    }
    return seat == 0 && list.substr(0, list.find(',')) == "1";
}

// Scores, walked cells and the clock are left out, so a change in them alone gives an equal
// string. What is added here makes the waiting room redraw more often.
std::string RoomSnap(const RoomDetail& room) {
    std::string stamp = fmt::format("{}|{}|{}|{}|{}", room.status, room.matchId, room.stake, room.members, room.owner);
    for (const RoomSeat& seat : room.seats) {
        stamp += fmt::format("|{}|{}|{}|{}|{}|{}", seat.player, seat.ready, seat.bot, seat.away, seat.place, seat.net);
    }
    return stamp;
}

std::string StakeText(int stake) {
    return stake > 0 ? fmt::format("积分 {}/场", stake) : "练习";
}

}  // namespace ludo
