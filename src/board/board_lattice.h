#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "match/rules/seat.h"

/// The plan of the classic board. A point is (x, z) in lattice units from the board's centre; the board spans
/// -8.5..8.5 both ways.
namespace ludo::Lattice {

/// Board units to a lattice unit.
inline constexpr float Pitch = 0.4f;
inline constexpr int RunwaySquares = 6;

using Polygon = std::vector<Vec2>;

/// The outline of each track cell: a rectangle, or at the corners of the cross a right triangle.
const std::array<Polygon, TrackLength>& Foot();
/// For each seat, the triangle that completes an outer corner square: where its planes take off.
const std::array<Polygon, SeatCount>& Partners();

Vec2 Centroid(const Polygon& polygon);
bool IsRect(const Polygon& polygon);
/// From a triangle's right angle across it.
Vec2 Nose(const Polygon& polygon);

Vec2 CellCenter(int cell);
/// From the seat's side towards the centre.
Vec2 Inward(int seat);
/// The centre of a runway square, from 0 (outermost) to 5.
Vec2 RunwayLattice(int seat, int index);
/// The centre of the seat's hangar pad.
Vec2 PadLattice(int seat);
/// Where a plane 0..15 is parked.
Vec2 ParkingSpot(int plane);

/// The dotted line of a seat's sea crossing. It leaves out what cells and runways would cover.
struct Shortcut {
    Vec2 direction;
    std::vector<Vec2> dots;
};
Shortcut SeaShortcut(int seat);

}  // namespace ludo::Lattice
