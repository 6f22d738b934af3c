#pragma once

#include <optional>

#include "india/rules/india_arms.h"
#include "match/records.h"

/// What the server says about an India match, as received.
namespace ludo {

struct IndiaRollReply {
    int dice = 0;

    void ReadJson(JsonReader& json) { JSON_FIELDS(json, dice); }
};

struct IndiaPickReply {
    /// The pieces that the move and its extra moves sent home; the mover itself when it was countered.
    std::optional<std::vector<int>> captured;
    /// Not empty when a capture earned another throw.
    std::vector<int> roll;
    std::vector<IndiaMove> extra;

    void ReadJson(JsonReader& json) { JSON_FIELDS(json, captured, roll, extra); }
};

/// A snapshot of the room, or of the match alone.
struct IndiaServerMatch : RoomSnapshot {
    struct Throw {
        int seat = 0;
        int face = 0;
    };

    /// User ids.
    std::array<std::string, SeatCount> seats;

    /// None unless there are sixteen pieces, all of them on the board.
    std::optional<IndiaPosition> Position() const;
    HpColumn Hp() const;
    /// The latest throw, if it came after that step.
    std::optional<Throw> ThrowSince(int shownStep) const;
    /// Equal for two snapshots between which nothing happened.
    std::string Stamp() const;

    void ReadJson(JsonReader& json);
};

}  // namespace ludo
