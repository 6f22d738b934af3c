/*
 * Reads the server's snapshot into the forms that the board uses: a checked position, hit points,
 * the throw still to be shown and a stamp for comparing snapshots.
 */
#include "india/india_records.h"

#include <algorithm>

#include <fmt/format.h>

namespace ludo {

std::optional<IndiaPosition> IndiaServerMatch::Position() const {
    if (planes.size() != PieceCount) return std::nullopt;
    IndiaPosition position;
    for (int piece = 0; piece < PieceCount; ++piece) {
        position[piece] = {static_cast<IndiaZone>(planes[piece].zone), planes[piece].cell, planes[piece].steps};
        // One invalid piece rejects the whole position.
        if (!IndiaRules::IsValid(position[piece])) return std::nullopt;
    }
    return position;
}

HpColumn IndiaServerMatch::Hp() const {
    HpColumn column{};
    // Unlike Position, this accepts any number of planes: extra ones are ignored and missing ones
    // count 0.
    for (std::size_t piece = 0; piece < std::min(planes.size(), column.size()); ++piece)
        column[piece] = planes[piece].hp;
    return column;
}

std::optional<IndiaServerMatch::Throw> IndiaServerMatch::ThrowSince(int shownStep) const {
    const int mover = std::clamp(turn, 0, SeatCount - 1);
    // With step 7 shown, a roll at step 8 in a snapshot of step 9 is new; at step 7 it is not.
    if (IsFace(rollDice) && shownStep < rollStep && rollStep <= step) {
        return Throw{IsSeat(rollSeat) ? rollSeat : mover, rollDice};
    }
    // Otherwise a seat still waiting to pick reveals its throw through `dice`.
    if (shownStep < step && WaitsForPick() && IsFace(dice)) return Throw{mover, dice};
    return std::nullopt;
}

std::string IndiaServerMatch::Stamp() const {
    // The separators keep neighbouring numbers apart, so 1 and 23 differ from 12 and 3.
    std::string stamp = fmt::format("{}|{}|{}|{}|{}|", status, turn, playPhase, dice, step);
    for (const PlaneState& plane : planes) {
        stamp += fmt::format("{}:{}:{}:{},", static_cast<int>(plane.zone), plane.cell, plane.steps, plane.hp);
    }
    return stamp;
}

void IndiaServerMatch::ReadJson(JsonReader& json) {
    RoomSnapshot::ReadJson(json);
    json.Numbered("seat", seats);
}

}  // namespace ludo
