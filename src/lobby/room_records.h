#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/effects/star_drop_state.h"
#include "match/records.h"
#include "match/rules/seat.h"

/// What the server says about rooms.
namespace ludo {

inline constexpr std::string_view KindLudo = "飞行棋";
inline constexpr std::string_view KindIndia = "印度棋";

/// One row of the hall.
struct RoomCard {
    int id = 0;
    std::string name;
    int members = 0;
    /// Seats taken.
    int chess = 0;
    /// Points a match; 0 or less is practice.
    int stake = 0;
    bool locked = false;

    void ReadJson(JsonReader& json);
    friend bool operator==(const RoomCard&, const RoomCard&) = default;
};

struct RoomList {
    std::vector<RoomCard> rooms;
    /// The room in which the player has an unfinished match, else 0.
    int playing = 0;

    void ReadJson(JsonReader& json);
    friend bool operator==(const RoomList&, const RoomList&) = default;
};

/// One seat of a room: who sits in it, and how its running or last match went.
struct RoomSeat {
    /// A user id; empty when the seat is free.
    std::string player;
    bool ready = false;
    bool bot = false;
    /// The player has gone, and the server plays for them.
    bool away = false;

    /// While the match runs.
    int score = 0;
    /// After it: 1..4, and the points won or lost.
    int place = 0, net = 0;
    /// Cells walked, planes brought home, planes sent back, and own planes that were sent back.
    int step = 0, home = 0, hit = 0, hitBy = 0;
    /// Points spent on guesses, kept from them, and refunded for taking skill cards instead.
    int guessIn = 0, guessKept = 0, guessTake = 0;
    /// Skill cards drawn, used and still held, ready to be shown.
    std::string got, used, held;

    bool Occupied() const { return bot || !player.empty(); }
    /// A bot's seat is nobody's, whatever id stands in it.
    bool HeldBy(std::string_view userId) const { return !bot && !userId.empty() && player == userId; }
};

/// A snapshot of a room and of its match.
struct RoomDetail : RoomSnapshot {
    int id = 0;
    std::string name;
    std::string kind;
    std::string owner;
    std::string members;
    std::array<RoomSeat, SeatCount> seats;
    /// This is not the room that was asked for, but the one in which the player is still held.
    bool pull = false;

    /// What the running or last match was entered for, and what the house kept of it.
    int matchStake = 0, rake = 0;

    /// The rule set of `planes`, `turn` and `playPhase`.
    std::string rules;
    /// Left on the turn's clock.
    int seconds = 0;
    /// The server's clock, in milliseconds, by which `drops` fall.
    std::int64_t dropClock = 0;
    std::vector<StarDropState> drops;

    bool League() const;
    /// The first seat that the user holds.
    std::optional<int> SeatOf(std::string_view userId) const;
    /// An empty seat for an index outside 0..3.
    const RoomSeat& SeatAt(int seat) const;

    void ReadJson(JsonReader& json);
};

/// The entry of `seat` in a comma list is exactly "1".
bool Flag(std::string_view list, int seat);

/// Differs between two snapshots exactly when the waiting room has to be drawn again.
std::string RoomSnap(const RoomDetail& room);

/// "练习" or "积分 20/场".
std::string StakeText(int stake);

}  // namespace ludo
