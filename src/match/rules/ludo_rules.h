#pragma once

#include <optional>
#include <span>
#include <vector>

#include "match/rules/plane_state.h"
#include "match/rules/skill_card.h"

/// The rules of the classic board, as functions of the sixteen planes. Seats are 0..3 and faces 1..6.
namespace ludo::LudoRules {

using ludo::FullHp;
using ludo::GunRange;
using ludo::SeatOf;
using ludo::TrackLength;

constexpr int PlaneCount = PieceCount;
constexpr int RunwayLength = 6;
/// Steps from a seat's start cell to its gate.
constexpr int Lap = 50;
constexpr int JumpSpan = 4;
constexpr int SeaSpan = 12;

using SeatTable = std::array<int, SeatCount>;
/// The cell that a plane takes off onto.
constexpr SeatTable Start = {15, 28, 2, 41};
/// The last track cell before the runway.
constexpr SeatTable Gate = {13, 26, 0, 39};
constexpr SeatTable SeaFrom = {33, 46, 20, 7};
constexpr SeatTable SeaTo = {45, 6, 32, 19};
/// The sea crossing passes over runway cell `FlyOverCell` of this seat.
constexpr SeatTable FlyOverSeat = {3, 2, 1, 0};
constexpr int FlyOverCell = 2;

/// The order of play is yellow, blue, green, red.
constexpr int NextSeat(int seat) {
    return IsSeat(seat) ? SeatTable{1, 3, 0, 2}[seat] : Seat::Yellow;
}
constexpr int PrevSeat(int seat) {
    return IsSeat(seat) ? SeatTable{2, 0, 3, 1}[seat] : Seat::Green;
}

/// The seat whose colour the track cell has.
constexpr int CellColor(int cell) {
    return SeatTable{Seat::Red, Seat::Yellow, Seat::Blue, Seat::Green}[cell % 4];
}
constexpr bool IsOwnColor(int cell, int seat) {
    return CellColor(cell) == seat;
}
/// The track cells swept by the seat's sea crossing.
constexpr std::array<int, 3> FlyCorners(int seat) {
    return {SeaFrom[seat], SeaTo[seat], CellAhead(SeaTo[seat], 1)};
}

constexpr Planes NewMatch() {
    return {};
}

/// Whether a record from the network is safe to index the board with.
bool IsValid(const PlaneState& plane);
bool IsValid(const LudoMove& move);
/// The planes of a received list; none unless it holds sixteen valid ones.
std::optional<Planes> ToPlanes(std::span<const PlaneState> received);
/// Equal but for hit points.
bool SameSpots(const Planes& a, const Planes& b);

/// One plane's move, with its `plane` left 0.
std::optional<LudoMove> TryMove(const PlaneState& plane, int seat, int dice);
/// At most one move for each of the seat's planes, in their order.
std::vector<LudoMove> LegalMoves(const Planes& planes, int seat, int dice);
/// `moves` and the take-offs that the pack's "免六" cards allow.
std::vector<LudoMove> WithPack(std::vector<LudoMove> moves, const Planes& planes, int seat, int dice,
                               std::span<const SkillCard> pack);
/// A plane on the track goes four plain cells further, with no jump or crossing, and into its runway past its gate.
PlaneState AdvanceFour(PlaneState plane, int seat);
/// False where a jump from the cell would carry the plane past its gate.
bool CanJump(int cell, int steps, int seat);

/// The planes that the move would capture, in the order it does.
std::vector<int> Victims(const Planes& planes, int seat, const LudoMove& move);
/// Moves the plane, sends its victims to the hangar and returns them. The move's shot is `ResolveShot`'s.
std::vector<int> Apply(Planes& planes, int seat, const LudoMove& move);

/// Whether a plane at `start` that is about to make `move` can shoot an enemy or heal a friend.
bool CanHit(const PlaneState& start, const LudoMove& move, const PlaneState& target, bool isFriend);
/// Whether the move lands on the plane, which is then captured and not shot.
bool Reaches(const LudoMove& move, const PlaneState& target);
/// The planes that `mover` may shoot with that move.
std::vector<int> ShotTargets(const Planes& planes, int mover, const LudoMove& move);
/// Fires `move.shot`, before the move is applied. Returns the plane that it sent to the hangar, if any.
std::vector<int> ResolveShot(Planes& planes, int seat, const LudoMove& move);

/// 1..10 on the track and the runway, else 0.
int ShownHp(const PlaneState& plane);
/// A plane that has just taken off cannot be captured or shot.
bool OnBirth(const PlaneState& plane);
bool HasWon(const Planes& planes, int seat);
/// The planes that move together with the given one: always itself alone.
std::vector<int> Group(const Planes& planes, int seat, int plane);

}  // namespace ludo::LudoRules
