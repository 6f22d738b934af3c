#pragma once

#include <array>

#include "board/board_lattice.h"
#include "engine/core/object.h"
#include "match/rules/plane_state.h"

namespace ludo {

/// Where the cells of the classic board are: points in the world, all at the height at which pieces stand.
struct BoardGeometry {
    /// Reads the board's named children. Throws std::runtime_error, naming it, when one is missing.
    static BoardGeometry FromBoard(Object& board, float height);

    /// For the hangar, the seat's start cell. `seat` and `cell` must be valid for the zone.
    Vec3 Place(Zone zone, int seat, int cell) const;

    std::array<Vec3, TrackLength> track{};
    std::array<std::array<Vec3, Lattice::RunwaySquares>, SeatCount> runway{};
    std::array<Vec3, SeatCount> home{};
    float height = 0;
};

}  // namespace ludo
