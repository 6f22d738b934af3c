/*
 * Checks the generated board shapes and the flat lattice they are laid out on. Two sums over the
 * triangles test whether meshes are closed and face outward, and distances between lattice points
 * test the layout against the rules' cell numbers.
 */
#include "board/board_meshes.h"

#include <gtest/gtest.h>

#include "match/rules/ludo_rules.h"

namespace ludo {
namespace {

/// Positive only when the faces look outward.
float Volume(const MeshData& mesh) {
    // Adds the signed volumes of the tetrahedra between the origin and each triangle. For a closed
    // mesh the parts outside the shape cancel, so its position does not matter.
    float volume = 0;
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return mesh.positions[mesh.triangles[i + n]]; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

/// Zero when the surface is closed and no face is turned against its neighbours.
Vec3 SumOfFaces(const MeshData& mesh) {
    // Each cross product is a face normal of twice the face's area. A unit cube without its lid
    // would leave a sum of length 2.
    Vec3 sum{0};
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return mesh.positions[mesh.triangles[i + n]]; };
        sum += glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    }
    return sum;
}

TEST(BoardMeshes, EveryShapeIsClosedAndFacesOutward) {
    const auto& set = BoardMeshes::EnsureMeshes();
    std::vector meshes{set.runway, set.disc, set.arrow, set.seaArrow, set.seaHead, set.icon, set.pad, set.gold};
    meshes.insert(meshes.end(), set.cells.begin(), set.cells.end());
    meshes.insert(meshes.end(), set.partners.begin(), set.partners.end());
    for (const MeshPtr& mesh : meshes) {
        // Both checks are needed: a closed mesh turned wholly inside out still has a face sum of
        // zero, but its volume is negative.
        EXPECT_GT(Volume(mesh->Data()), 0) << mesh->Name();
        EXPECT_LT(Length(SumOfFaces(mesh->Data())), 1e-4f) << mesh->Name();
    }
}

TEST(BoardMeshes, AnOversizedBevelOrCornerIsCutDown) {
    // The bevel of 5 exceeds even the longest side, 2, and must give exactly the vertices of
    // 0.225.
    EXPECT_EQ(BoardMeshes::ChamferBox({2, 1, 2}, 5)->Data().positions,
              BoardMeshes::ChamferBox({2, 1, 2}, 0.225f)->Data().positions);
    EXPECT_EQ(BoardMeshes::RoundedSlab(1, 0.1f, 5, 4)->Data().positions,
              BoardMeshes::RoundedSlab(1, 0.1f, 0.45f, 4)->Data().positions);
}

TEST(Lattice, TheTrackIsOneLoopThatEachQuarterTurnMapsOntoItself) {
    EXPECT_EQ(std::ranges::count_if(Lattice::Foot(), Lattice::IsRect), 36);
    for (int cell = 0; cell < TrackLength; ++cell) {
        const Vec2 center = Lattice::CellCenter(cell);
        EXPECT_LT(Length(Lattice::CellCenter(CellAhead(cell, 1)) - center), 1.4f) << cell;
        // Thirteen cells on, (x, y) must have become (y, -x), a quarter turn; four of them make up
        // the 52 cells.
        EXPECT_LT(Length(Lattice::CellCenter(CellAhead(cell, 13)) - Vec2{center.y, -center.x}), 1e-4f) << cell;
    }
}

TEST(Lattice, RunwaysTakeOffsAndCrossingsLieWhereTheRulesHaveThem) {
    for (int seat = 0; seat < SeatCount; ++seat) {
        SCOPED_TRACE(seat);
        // The middle of the seat's partner shape, which has to lie near both the cell after the
        // start and the seat's pad.
        const Vec2 takeOff = Lattice::Centroid(Lattice::Partners()[seat]);
        EXPECT_LT(Length(Lattice::RunwayLattice(seat, 0) - Lattice::CellCenter(LudoRules::Gate[seat])), 1.6f);
        EXPECT_LT(Length(takeOff - Lattice::CellCenter(LudoRules::Start[seat] + 1)), 1);
        EXPECT_LT(Length(takeOff - Lattice::PadLattice(seat)), 3);
        EXPECT_EQ(Lattice::SeaShortcut(seat).dots.size(), 8u);
    }
}

}  // namespace
}  // namespace ludo
