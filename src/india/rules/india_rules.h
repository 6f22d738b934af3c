#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "match/rules/seat.h"

namespace ludo {

enum class IndiaZone : int { Hangar, Track, Lane, Home };

struct IndiaPiece {
    IndiaZone zone = IndiaZone::Hangar;
    /// 0..51 on the track, 0..4 in the lane, else 0.
    int cell = 0;
    /// Loop cells travelled since leaving the hangar.
    int steps = 0;

    bool operator==(const IndiaPiece&) const = default;
};

/// Piece p belongs to seat p / 4.
using IndiaPosition = std::array<IndiaPiece, PieceCount>;

struct IndiaMove {
    /// -1 is no move.
    int piece = -1;
    /// Where the piece ends.
    IndiaZone zone = IndiaZone::Hangar;
    int cell = 0;
    int steps = 0;
    int dice = 0;

    IndiaPiece End() const { return {zone, cell, steps}; }
    bool operator==(const IndiaMove&) const = default;

    void ReadJson(auto& json) {
        json.Field("Piece", piece);
        json.Field("Zone", zone);
        json.Field("Cell", cell);
        json.Field("Steps", steps);
        json.Field("Dice", dice);
    }
};

struct IndiaRoll {
    /// The throw is the void third six.
    bool cancel = false;
    std::vector<IndiaMove> moves;
};

/// The bare race of the India board. Hit points, guns and cards are `IndiaArms`'; `IndiaTurn` puts both together.
namespace IndiaRules {

using ludo::PieceCount;
using ludo::SeatOf;
using ludo::TrackLength;

constexpr int LaneLength = 5;
/// Steps from a seat's start cell to its gate.
constexpr int Loop = 50;
constexpr std::array<int, SeatCount> Start = {26, 0, 39, 13};

/// The order of play is yellow, blue, red, green, and red begins.
constexpr int FirstSeat = Seat::Red;
constexpr int NextSeat(int seat) {
    return (seat + 1) % SeatCount;
}

constexpr IndiaPosition NewMatch() {
    return {};
}
/// The last loop cell before the seat's lane.
constexpr int Gate(int seat) {
    return CellAhead(Start[seat], Loop);
}
/// Nobody is captured on a start cell or the star eight cells ahead of it.
bool Safe(int cell);

/// Whether a record from the network is safe to index the board with.
bool IsValid(const IndiaPiece& piece);
bool IsValid(const IndiaMove& move);

/// Whether another seat has two or more pieces on the loop cell.
bool Wall(const IndiaPosition& position, int seat, int cell);
/// Whether none of the `count` cells after `from` is a wall.
bool TrackClear(const IndiaPosition& position, int seat, int from, int count);
/// Where one piece ends with that face, if it can move.
std::optional<IndiaPiece> TryMove(const IndiaPosition& position, const IndiaPiece& piece, int seat, int dice);
/// At most one move for each of the seat's pieces, in their order.
std::vector<IndiaMove> LegalMoves(const IndiaPosition& position, int seat, int dice);
/// `sixes` is the number already thrown in this turn.
IndiaRoll Consider(const IndiaPosition& position, int seat, int dice, int sixes);
/// The piece's first move in the list, or no move.
IndiaMove Only(std::span<const IndiaMove> moves, int piece);
bool Find(std::span<const IndiaMove> moves, int piece);

/// Moves the piece and returns those it captured, ascending. A move of another seat's piece does nothing.
std::vector<int> Apply(IndiaPosition& position, int seat, const IndiaMove& move);
/// A six and a capture each earn another throw.
bool RollAgain(int dice, bool captured);
bool HasWon(const IndiaPosition& position, int seat);

/// Whether another seat's piece stands 1 to 6 cells behind the loop cell.
bool EnemyCanReach(const IndiaPosition& position, int seat, int cell);
int ScoreMove(const IndiaPosition& position, int seat, const IndiaMove& move);
/// The bot's move: the first with the highest score. No move for an empty list.
IndiaMove Choose(const IndiaPosition& position, int seat, std::span<const IndiaMove> moves);

/// Plays through fixed positions, and returns the text of the first check that fails.
std::optional<std::string> SelfTest();

}  // namespace IndiaRules
}  // namespace ludo
