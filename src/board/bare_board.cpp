/*
 * Builds the board's object tree from the lattice, placing a child at each point and naming it
 * through BoardParts. Lookups by those names, such as BoardGeometry::FromBoard, depend on both.
 */
#include "board/bare_board.h"

#include "board/board_lattice.h"
#include "board/board_parts.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"

namespace ludo {
namespace {

/// Of the middle of the cells.
constexpr float CellHeight = 0.047f;

}  // namespace

Object& BuildBareBoard() {
    Object& board = Object::Create(std::string{BoardParts::Board});
    // A lattice point is (x, z), so its second number ends up as the local z: the pad at (-6.5,
    // 6.5) goes to (-2.6, 0.047, 2.6).
    const auto mark = [&](std::string name, Vec2 point) -> Object& {
        const Vec2 spot = point * Lattice::Pitch;
        return board.AddChild(std::move(name)).SetLocalPosition({spot.x, CellHeight, spot.y});
    };
    const MaterialPtr plain = Material::Lit();

    for (int cell = 0; cell < TrackLength; ++cell) mark(BoardParts::TrackCell(cell), Lattice::CellCenter(cell));
    for (int seat = 0; seat < SeatCount; ++seat) {
        for (int index = 0; index < Lattice::RunwaySquares; ++index) {
            mark(BoardParts::RunwayCell(seat, index), Lattice::RunwayLattice(seat, index));
        }
        // The innermost runway square also holds the home arrow and the finish marker, so three
        // children share this spot.
        const Vec2 home = Lattice::RunwayLattice(seat, Lattice::RunwaySquares - 1);
        mark(BoardParts::HomeArrow(seat), home);
        mark(BoardParts::HangarPad(seat), Lattice::PadLattice(seat));
        for (const int plane : PiecesOf(seat)) {
            mark(BoardParts::Piece(plane), Lattice::ParkingSpot(plane)).Add<MeshRenderer>(Primitives::Sphere(), plain);
        }
        mark(BoardParts::FinishMarker(seat), home).Add<MeshRenderer>(Primitives::Sphere(), plain);
    }
    return board;
}

}  // namespace ludo
