/*
 * Turns a board's named parts into world points for pieces to stand on. FromBoard reads the parts
 * once and Place only looks the points up, so a geometry does not follow a board that is moved
 * afterwards.
 */
#include "board/board_geometry.h"

#include <stdexcept>

#include <fmt/format.h>

#include "board/board_parts.h"
#include "engine/render/renderer.h"
#include "match/rules/ludo_rules.h"

namespace ludo {
namespace {

// Prefers the middle of what is drawn, since a mesh need not be centred on its object's origin; a
// bare marker gives its own position. Only x and z come from the part. A missing part gives
// nullopt, and the caller decides whether that is an error.
std::optional<Vec3> Anchor(const Object& board, std::string_view name, float height) {
    const Object* part = board.FindDeep(name);
    if (!part) return std::nullopt;
    const Renderer* renderer = part->Get<Renderer>();
    const Vec3 center = renderer ? renderer->WorldBounds().Center() : part->Position();
    return Vec3{center.x, height, center.z};
}

Vec3 Required(std::optional<Vec3> anchor, const std::string& complaint) {
    if (!anchor) throw std::runtime_error(complaint);
    return *anchor;
}

/// A corner cell may be made of two halves.
Vec3 TrackAnchor(const Object& board, int cell, float height) {
    // The halves count only as a pair, and the cell is then midway between them. Otherwise the
    // whole cell's name must exist.
    const auto halfA = Anchor(board, fmt::format("拐角_{}a", cell), height);
    const auto halfB = Anchor(board, fmt::format("拐角_{}b", cell), height);
    if (halfA && halfB) return (*halfA + *halfB) / 2.f;
    const std::string name = BoardParts::TrackCell(cell);
    return Required(Anchor(board, name, height), "缺少格子 " + name);
}

}  // namespace

BoardGeometry BoardGeometry::FromBoard(Object& board, float height) {
    BoardGeometry geo;
    geo.height = height;
    for (int cell = 0; cell < TrackLength; ++cell) geo.track[cell] = TrackAnchor(board, cell, height);
    for (int seat = 0; seat < SeatCount; ++seat) {
        for (int index = 0; index < Lattice::RunwaySquares; ++index) {
            geo.runway[seat][index] = Required(Anchor(board, BoardParts::RunwayCell(seat, index), height),
                                               fmt::format("缺少跑道 {}_{}", SeatLetters[seat], index));
        }
        geo.home[seat] =
            Required(Anchor(board, BoardParts::HomeArrow(seat), height), fmt::format("缺少终点 {}", SeatLetters[seat]));
    }
    return geo;
}

// `seat` and `cell` are looked up with at(), so a bad index throws instead of reading past an
// array. Home ignores `cell`, and the track ignores `seat`.
Vec3 BoardGeometry::Place(Zone zone, int seat, int cell) const {
    switch (zone) {
        case Zone::Home: return home.at(seat);
        case Zone::Runway: return runway.at(seat).at(cell);
        case Zone::Track: return track.at(cell);
        case Zone::Hangar: break;
    }
    return track[LudoRules::Start.at(seat)];
}

}  // namespace ludo
