#include "board/board_meshes.h"

#include <algorithm>

namespace ludo::BoardMeshes {
namespace {

/// Points (x, z).
using Outline = std::vector<Vec2>;

constexpr std::array<float, 2> Signs{1, -1};
/// The most that a bevel or a rounded corner takes of a half size.
constexpr float LargestCut = 0.45f;

Vec3 At(Vec2 point, float y) {
    return {point.x, y, point.y};
}

/// Adds a flat, convex face with vertices of its own, turned to look away from `inside`.
void AddFace(MeshData& mesh, std::initializer_list<Vec3> corners, Vec3 inside = {}) {
    const int first = static_cast<int>(mesh.positions.size());
    for (const Vec3& corner : corners) mesh.AddVertex(corner);
    const auto face = mesh.positions.begin() + first;
    if (glm::dot(face[0] - inside, glm::cross(face[1] - face[0], face[2] - face[0])) < 0) {
        std::reverse(face + 1, mesh.positions.end());
    }
    for (int i = 2; i < std::ssize(corners); ++i) mesh.AddTriangle(first, first + i - 1, first + i);
}

/// Adds a flat-shaded solid between two outlines of as many points. Every edge must be in plain view of `hub`.
void AddSolid(MeshData& mesh, const Outline& top, const Outline& bottom, float height, Vec2 hub) {
    const float y = height / 2;
    for (std::size_t i = 0; i < top.size(); ++i) {
        const std::size_t j = (i + 1) % top.size();
        AddFace(mesh, {At(hub, y), At(top[i], y), At(top[j], y)});
        AddFace(mesh, {At(hub, -y), At(bottom[i], -y), At(bottom[j], -y)});
        AddFace(mesh, {At(top[i], y), At(top[j], y), At(bottom[j], -y), At(bottom[i], -y)}, At(hub, 0));
    }
}

void AddPlate(MeshData& mesh, const Outline& outline, float height) {
    AddSolid(mesh, outline, outline, height, Lattice::Centroid(outline));
}

/// A solid whose caps and side share their vertices, so that it shades as if its edge were rounded. The outline runs
/// from +x towards +z.
MeshPtr Puck(std::string name, const Outline& outline, float height) {
    MeshData mesh;
    const int topHub = mesh.AddVertex({0, height / 2, 0});
    const int bottomHub = mesh.AddVertex({0, -height / 2, 0});
    const int count = static_cast<int>(outline.size());
    for (int i = 0; i < count; ++i) {
        const int top = mesh.AddVertex(At(outline[i], height / 2));
        const int bottom = mesh.AddVertex(At(outline[i], -height / 2));
        const int nextTop = 2 + 2 * ((i + 1) % count);
        const int nextBottom = nextTop + 1;
        mesh.AddTriangle(topHub, nextTop, top);
        mesh.AddTriangle(bottomHub, bottom, nextBottom);
        mesh.AddQuad(top, nextTop, nextBottom, bottom);
    }
    return Mesh::Create(std::move(name), std::move(mesh));
}

Vec2 OnCircle(float turns) {
    return {std::cos(turns * Tau), std::sin(turns * Tau)};
}

}  // namespace

MeshPtr Prism(const Lattice::Polygon& outline) {
    constexpr float TopPitch = 0.364f;
    constexpr float BottomPitch = 0.39f;

    const Vec2 centroid = Lattice::Centroid(outline);
    Outline top, bottom;
    Vec2 reach{0};
    for (const Vec2& corner : outline) {
        const Vec2 offset = corner - centroid;
        top.push_back(offset * TopPitch);
        bottom.push_back(offset * BottomPitch);
        reach = glm::max(reach, glm::abs(offset) * Lattice::Pitch);
    }
    MeshData mesh;
    AddSolid(mesh, top, bottom, TileHeight, {0, 0});
    mesh.bounds = Bounds::Around({}, At(reach * 2.f, TileHeight));
    return Mesh::Create(Lattice::IsRect(outline) ? "轨道块" : "三角格", std::move(mesh));
}

MeshPtr ChamferBox(Vec3 size, float bevel) {
    const Vec3 outer = size / 2.f;
    const Vec3 inner = outer - std::min(bevel, LargestCut * std::min({outer.x, outer.y, outer.z}));

    MeshData mesh;
    for (int u = 0; u < 3; ++u) {
        const int v = (u + 1) % 3;
        const int w = (u + 2) % 3;
        // The corner with those signs along u, v and w of the face that looks along `axis`.
        const auto corner = [&](int axis, float signU, float signV, float signW) {
            Vec3 point = inner;
            point[axis] = outer[axis];
            point[u] *= signU;
            point[v] *= signV;
            point[w] *= signW;
            return point;
        };
        for (const float a : Signs) {
            AddFace(mesh, {corner(u, a, 1, 1), corner(u, a, 1, -1), corner(u, a, -1, -1), corner(u, a, -1, 1)});
            for (const float b : Signs) {
                AddFace(mesh, {corner(u, a, b, 1), corner(v, a, b, 1), corner(v, a, b, -1), corner(u, a, b, -1)});
                if (u != 0) continue;
                for (const float c : Signs) AddFace(mesh, {corner(u, a, b, c), corner(v, a, b, c), corner(w, a, b, c)});
            }
        }
    }
    return Mesh::Create("倒角块", std::move(mesh));
}

MeshPtr Cylinder(float radius, float height, int segments) {
    Outline outline;
    for (int i = 0; i < segments; ++i) {
        outline.push_back(radius * OnCircle(static_cast<float>(i) / static_cast<float>(segments)));
    }
    return Puck("圆饼", outline, height);
}

MeshPtr RoundedSlab(float half, float height, float radius, int segments) {
    constexpr std::array<Vec2, 4> Corners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    radius = std::min(radius, LargestCut * half);

    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= segments; ++i) {
            const float turns = static_cast<float>(corner * segments + i) / static_cast<float>(4 * segments);
            outline.push_back(Corners[corner] * (half - radius) + radius * OnCircle(turns));
        }
    }
    return Puck("圆角板", outline, height);
}

MeshPtr Arrow(float length, float shaft, float head, float height, float neckAt) {
    const float tip = length / 2;
    const float neck = length * neckAt - tip;
    const Outline outline{{-shaft / 2, -tip}, {shaft / 2, -tip}, {shaft / 2, neck}, {head / 2, neck},
                          {0, tip},           {-head / 2, neck}, {-shaft / 2, neck}};
    // Only from just past the neck are the backs of the barbs in plain view.
    const Vec2 hub{0, Lerp(neck, tip, 0.25f)};
    MeshData mesh;
    AddSolid(mesh, outline, outline, height, hub);
    return Mesh::Create("箭头", std::move(mesh));
}

MeshPtr PlaneIcon() {
    constexpr float Thickness = 0.012f;
    MeshData mesh;
    const Outline nose{{0, 0.056f}, {0.012f, 0.014f}, {-0.012f, 0.014f}};
    const Outline fuselage{{-0.009f, -0.03f}, {0.009f, -0.03f}, {0.009f, 0.016f}, {-0.009f, 0.016f}};
    const Outline tail{{-0.022f, -0.046f}, {0.022f, -0.046f}, {0.022f, -0.03f}, {-0.022f, -0.03f}};
    for (const Outline& part : {nose, fuselage, tail}) AddPlate(mesh, part, Thickness);
    for (const float side : Signs) {
        const Outline wing{
            {side * 0.01f, 0.014f}, {side * 0.052f, -0.006f}, {side * 0.046f, -0.02f}, {side * 0.01f, -0.004f}};
        AddPlate(mesh, wing, Thickness);
    }
    return Mesh::Create("飞机标", std::move(mesh));
}

const Set& EnsureMeshes() {
    static const Set meshes = [] {
        Set made;
        std::ranges::transform(Lattice::Foot(), made.cells.begin(), Prism);
        std::ranges::transform(Lattice::Partners(), made.partners.begin(), Prism);
        return made;
    }();
    return meshes;
}

}  // namespace ludo::BoardMeshes
