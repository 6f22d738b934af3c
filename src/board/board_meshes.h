#pragma once

#include "board/board_lattice.h"
#include "engine/render/mesh.h"

/// The shapes of the classic board. Each is centred on its origin, with y up. Tiles, slabs and arrows have a rounded
/// top edge that catches the light, and sides that darken towards the foot.
namespace ludo::BoardMeshes {

/// The thickness of the track cells and runway squares.
inline constexpr float TileHeight = 0.16f;
/// Half the side of a runway square, of a hangar pad and of the base slab.
inline constexpr float RunwayHalf = 0.184f;
inline constexpr float PadHalf = 0.8f;
inline constexpr float SlabHalf = 3.82f;

/// A tile over a lattice polygon, narrower at the top so that a groove runs between neighbours. Its origin, and the
/// middle of its bounds, is the polygon's centroid.
MeshPtr Prism(const Lattice::Polygon& outline);
/// A box with every edge cut by `bevel`, which is at most 0.45 of any half size.
MeshPtr ChamferBox(Vec3 size, float bevel);
MeshPtr Cylinder(float radius, float height, int segments);
/// A square of side 2 x `half`, with `segments` to each corner, whose radius is at most 0.45 of `half`. A texture
/// covers it once, as seen from above.
MeshPtr RoundedSlab(float half, float height, float radius, int segments);
/// Points along +z. `shaft` and `head` are widths; the head begins at the share `neckAt` of the length.
MeshPtr Arrow(float length, float shaft, float head, float height, float neckAt);
/// A small flat plane with its nose along +z.
MeshPtr PlaneIcon();

/// What the board is made of, built on first use.
struct Set {
    std::array<MeshPtr, TrackLength> cells;
    std::array<MeshPtr, SeatCount> partners;
    MeshPtr runway = ChamferBox({2 * RunwayHalf, TileHeight, 2 * RunwayHalf}, 0.02f);
    MeshPtr disc = Cylinder(0.136f, 0.028f, 28);
    MeshPtr smallDisc = Cylinder(0.104f, 0.026f, 24);
    MeshPtr headDisc = Cylinder(0.112f, 0.026f, 28);
    /// A hair wider than the runway square under it, whose sides would otherwise flicker through.
    MeshPtr arrow = Arrow(0.608f, 2 * RunwayHalf + 0.004f, 0.488f, 0.15f, 0.58f);
    MeshPtr icon = PlaneIcon();
    MeshPtr seaArrow = Arrow(0.16f, 0.05f, 0.12f, 0.04f, 0.38f);
    MeshPtr seaHead = Arrow(0.22f, 0.06f, 0.16f, 0.045f, 0.34f);
    MeshPtr slab = RoundedSlab(SlabHalf, 0.16f, 0.48f, 5);
    MeshPtr gold = RoundedSlab(3.905f, 0.045f, 0.55f, 5);
    MeshPtr pad = RoundedSlab(PadHalf, 0.14f, 0.16f, 4);
};
const Set& EnsureMeshes();

}  // namespace ludo::BoardMeshes
