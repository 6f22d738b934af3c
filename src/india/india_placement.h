#pragma once

#include <bitset>
#include <vector>

#include "engine/core/math.h"
#include "india/rules/india_rules.h"

/// Where India's pieces stand, and which way they walk.
namespace ludo {

/// One flag for each piece.
using PieceSet = std::bitset<PieceCount>;

struct PiecePose {
    Vec3 position;
    Quat rotation;
    float scale = 1;
};

/// The size of a piece that has a cell of that zone to itself.
float GridFit(IndiaZone zone);

/// How a piece rests. Those that share a cell shrink and stand in a circle; the `absent` take no room.
PiecePose RestingPose(const IndiaPosition& position, int piece, PieceSet absent = {});

/// The cells that a piece hops on, one after another, from `from` to the end of the move. Their `steps` mean nothing.
std::vector<IndiaPiece> Route(const IndiaPiece& from, const IndiaMove& move);

}  // namespace ludo
