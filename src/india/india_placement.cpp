/*
 * Turns a position into poses, and a move into the cells to hop on. RestingPose counts the pieces
 * that share a cell, then shrinks them and spreads them round its centre. Route and Face both rely
 * on NextCell, so a resting piece looks the way it would walk. Nothing is stored between calls.
 */
#include "india/india_placement.h"

#include <algorithm>

#include "india/india_board.h"
#include "india/india_elephant.h"

namespace ludo {
namespace {

// Track cells are common to all seats, but lanes and the centre are kept apart by seat, so equal
// cell numbers there mean different places. In the hangar a piece shares only with itself.
bool ShareCell(const IndiaPosition& position, int a, int b) {
    const IndiaZone zone = position[a].zone;
    if (zone == IndiaZone::Hangar) return a == b;
    return zone == position[b].zone && position[a].cell == position[b].cell &&
           (zone == IndiaZone::Track || SeatOf(a) == SeatOf(b));
}

// One piece keeps its full size, two get 0.53, and eight get 1.24 / 8 + 0.09 = 0.245.
float GroupScale(int count) {
    constexpr std::array Few{1.f, 1.f, 0.53f, 0.465f};
    return count < std::ssize(Few) ? Few[count] : std::min(1.24f / count + 0.09f, 0.4f);
}

// Two pieces stand at angles 0 and Pi, that is 0.21 to either side along x.
Vec3 Nudge(int slot, int count) {
    if (count < 2) return {};
    const float angle = Tau * slot / count;
    return Vec3{std::cos(angle), 0, std::sin(angle)} * (count == 2 ? 0.21f : 0.235f);
}

IndiaPiece NextCell(int seat, const IndiaPiece& at, bool turnsIn) {
    if (at.zone == IndiaZone::Hangar) return {IndiaZone::Track, IndiaRules::Start[seat]};
    if (at.zone == IndiaZone::Track) {
        // Without `turnsIn` a piece passes its own gate and stays on the track.
        if (turnsIn && at.cell == IndiaRules::Gate(seat)) return {IndiaZone::Lane, 0};
        return {IndiaZone::Track, CellAhead(at.cell, 1)};
    }
    if (at.zone == IndiaZone::Lane && at.cell + 1 < IndiaRules::LaneLength) return {IndiaZone::Lane, at.cell + 1};
    return {IndiaZone::Home};
}

Quat Face(int seat, const IndiaPiece& at) {
    if (at.zone == IndiaZone::Hangar || at.zone == IndiaZone::Home) return IndiaElephant::Facing(seat);
    const IndiaPiece next = NextCell(seat, at, false);
    const Vec3 way =
        IndiaBoard::CellCenter(next.zone, seat, next.cell) - IndiaBoard::CellCenter(at.zone, seat, at.cell);
    return LookRotation(ProjectOnPlane(way, Axis::Up));
}

}  // namespace

float GridFit(IndiaZone zone) {
    return zone == IndiaZone::Track || zone == IndiaZone::Lane ? 0.82f : 1;
}

PiecePose RestingPose(const IndiaPosition& position, int piece, PieceSet absent) {
    const int seat = SeatOf(piece);
    const IndiaPiece& at = position[piece];
    if (at.zone == IndiaZone::Hangar) return {IndiaBoard::Place(at.zone, seat, 0, piece), Face(seat, at)};

    int count = 0;
    int slot = 0;
    for (int other = 0; other < PieceCount; ++other) {
        if (absent[other] || !ShareCell(position, piece, other)) continue;
        ++count;
        // The slot is the number of lower-numbered pieces here, so each gets a different place in
        // the circle.
        slot += other < piece;
    }
    return {IndiaBoard::CellCenter(at.zone, seat, at.cell) + Nudge(slot, count), Face(seat, at),
            GroupScale(count) * GridFit(at.zone)};
}

std::vector<IndiaPiece> Route(const IndiaPiece& from, const IndiaMove& move) {
    constexpr std::size_t LongestWalk = 6;
    std::vector<IndiaPiece> cells;
    // Empty when the piece is already there. From the hangar to the start cell it is a single hop.
    for (IndiaPiece at = from; at.zone != move.zone || at.cell != move.cell;) {
        // No throw leads there, so the board is out of step with the server.
        if (cells.size() == LongestWalk) return {move.End()};
        // Only a move that ends off the track may turn in at the gate.
        at = NextCell(SeatOf(move.piece), at, move.zone != IndiaZone::Track);
        cells.push_back(at);
    }
    return cells;
}

}  // namespace ludo
