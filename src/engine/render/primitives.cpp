/*
 * Builds the cube, sphere, cylinder and quad. Flat faces come from AddSquare, and round shapes
 * from AddTurned, which sweeps a profile of rings about y; both append to the same MeshData, so a
 * shape can be made of several parts. Each mesh is built on the first call of its function and
 * shared by later calls.
 */
#include "engine/render/primitives.h"

namespace ludo::Primitives {
namespace {

// Spheres and cylinders are mostly tiny (pips, lamps, poles), and triangles are dear without a GPU.
constexpr int Meridians = 20;
constexpr int Parallels = 10;

// Adds to all three lists at once, so that normals and texture coordinates stay in step with
// positions.
int AddVertex(MeshData& data, Vec3 position, Vec3 normal, Vec2 uv) {
    data.normals.push_back(normal);
    data.uvs.push_back(uv);
    return data.AddVertex(position);
}

// `normal` and `up` must be perpendicular and of length 1 for a square of side 1. With normal -z
// and up +y, right is +x, so uv (0, 0) lands at (-0.5, -0.5) from the centre.
void AddSquare(MeshData& data, Vec3 center, Vec3 normal, Vec3 up) {
    const Vec3 right = glm::cross(normal, up);
    const int first = static_cast<int>(data.positions.size());
    for (const Vec2& uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
        AddVertex(data, center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), normal, uv);
    }
    data.AddQuad(first, first + 1, first + 2, first + 3);
}

/// A circle of a shape that is turned about y, as (radius, height), with the normal there in the same terms.
struct Ring {
    Vec2 point;
    Vec2 normal;
};

/// Joins `rings`, from the bottom up.
void AddTurned(MeshData& data, std::span<const Ring> rings) {
    // Needs at least two rings, as v divides by their number less one.
    for (std::size_t row = 0; row < rings.size(); ++row) {
        const Ring& ring = rings[row];
        // The last column repeats the place of the first with u = 1 instead of 0, so the texture
        // does not run backwards across the seam. A ring therefore has Meridians + 1 vertices.
        for (int column = 0; column <= Meridians; ++column) {
            const Vec2 uv{static_cast<float>(column) / Meridians, static_cast<float>(row) / (rings.size() - 1)};
            const Vec3 out{std::cos(uv.x * Tau), 0, std::sin(uv.x * Tau)};
            const int here = AddVertex(data, out * ring.point.x + Axis::Up * ring.point.y,
                                       out * ring.normal.x + Axis::Up * ring.normal.y, uv);
            if (row == 0 || column == 0) continue;
            // The same column one ring down: with 21 vertices a ring, vertex 22 has vertex 1 below
            // it, and the two triangles are (0, 21, 22) and (0, 22, 1).
            const int below = here - Meridians - 1;
            // This triangle has its level edge on the upper ring and the next one on the lower
            // ring. Where that ring has radius 0 the edge is a point, so the triangle is left out.
            if (ring.point.x > 0) data.AddTriangle(below - 1, here - 1, here);
            if (rings[row - 1].point.x > 0) data.AddTriangle(below - 1, here, below);
        }
    }
}

}  // namespace

const MeshPtr& Cube() {
    static const MeshPtr mesh = [] {
        MeshData data;
        for (const Vec3& side : {Axis::Back, Axis::Right, Axis::Forward, Axis::Left, Axis::Up, Axis::Down}) {
            // `up` must not be parallel to the side, or the cross product in AddSquare would
            // vanish.
            AddSquare(data, side * 0.5f, side, side.y == 0 ? Axis::Up : Axis::Forward);
        }
        return Mesh::Create("Cube", std::move(data));
    }();
    return mesh;
}

const MeshPtr& Sphere() {
    static const MeshPtr mesh = [] {
        std::array<Ring, Parallels + 1> rings;
        for (int row = 0; row <= Parallels; ++row) {
            const float angle = Pi * row / Parallels;
            // The sine of a rounded Pi is not exactly 0, and AddTurned tells a pole by its radius,
            // so both poles get a plain 0. Row 0 is the bottom, at height -1, and row 5 the
            // equator.
            const Vec2 normal{row % Parallels == 0 ? 0 : std::sin(angle), -std::cos(angle)};
            rings[row] = {normal * 0.5f, normal};
        }
        MeshData data;
        AddTurned(data, rings);
        return Mesh::Create("Sphere", std::move(data));
    }();
    return mesh;
}

const MeshPtr& Cylinder() {
    static const MeshPtr mesh = [] {
        MeshData data;
        // The caps and the side are separate parts, so the rims have two sets of vertices with
        // different normals and stay sharp. The profile runs out along the bottom, up the side and
        // in along the top, which keeps the winding the same throughout.
        AddTurned(data, std::array{Ring{{0, -1}, {0, -1}}, Ring{{0.5f, -1}, {0, -1}}});
        AddTurned(data, std::array{Ring{{0.5f, -1}, {1, 0}}, Ring{{0.5f, 1}, {1, 0}}});
        AddTurned(data, std::array{Ring{{0.5f, 1}, {0, 1}}, Ring{{0, 1}, {0, 1}}});
        return Mesh::Create("Cylinder", std::move(data));
    }();
    return mesh;
}

const MeshPtr& Quad() {
    static const MeshPtr mesh = [] {
        MeshData data;
        AddSquare(data, {}, Axis::Back, Axis::Up);
        return Mesh::Create("Quad", std::move(data));
    }();
    return mesh;
}

}  // namespace ludo::Primitives
