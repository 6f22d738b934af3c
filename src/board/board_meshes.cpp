#include "board/board_meshes.h"

#include <algorithm>

namespace ludo::BoardMeshes {
namespace {

/// Points (x, z).
using Outline = std::vector<Vec2>;

constexpr std::array<float, 2> Signs{1, -1};
/// The most that a bevel or a rounded corner takes of a half size.
constexpr float LargestCut = 0.45f;
/// How bright a solid's side is just under its top edge, and at its foot.
constexpr float ShoulderShade = 0.88f;
constexpr float FootShade = 0.5f;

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

void AddPlate(MeshData& mesh, const Outline& outline, float height) {
    const Vec2 hub = Lattice::Centroid(outline);
    const float y = height / 2;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        AddFace(mesh, {At(hub, y), At(from, y), At(to, y)});
        AddFace(mesh, {At(hub, -y), At(from, -y), At(to, -y)});
        AddFace(mesh, {At(from, y), At(to, y), At(to, -y), At(from, -y)}, At(hub, 0));
    }
}

/// A solid as it comes out of a mould: its top edge is rounded, and its sides darken towards the foot, where less
/// light reaches them.
struct Moulding {
    /// Runs from +x towards +z. Every edge must be in plain view of `hub`.
    Outline top;
    float height = 0;
    /// How far the rounding reaches into the top, and down the side.
    Vec2 rounding;
    /// The foot's outline is the top's times this.
    float flare = 1;
    Vec2 hub{0, 0};

    MeshPtr Bake(std::string name) const {
        MeshData mesh;
        const int topHub = AddVertex(mesh, At(hub, height / 2), Axis::Up, 1);
        const int count = static_cast<int>(top.size());
        for (int edge = 0; edge < count; ++edge) {
            const int from = AddProfile(mesh, edge, edge);
            const int to = AddProfile(mesh, edge + 1, edge);
            mesh.AddTriangle(topHub, to, from);
            for (int i = 0; i + 1 < ProfilePoints; ++i) mesh.AddQuad(from + i, to + i, to + i + 1, from + i + 1);
            const auto underside = [&](Vec2 point) {
                return AddVertex(mesh, At(point * flare, -height / 2), Axis::Down, FootShade);
            };
            const int bottomHub = underside(hub);
            const int bottomFrom = underside(Corner(edge));
            mesh.AddTriangle(bottomHub, bottomFrom, underside(Corner(edge + 1)));
        }
        return Mesh::Create(std::move(name), std::move(mesh));
    }

private:
    static constexpr int ProfilePoints = 4;
    /// Edges that meet at a flatter angle, given as its cosine, are shaded as one curve.
    static constexpr float SmoothJoin = 0.85f;

    static int AddVertex(MeshData& mesh, Vec3 position, Vec3 normal, float shade) {
        mesh.normals.push_back(normal);
        mesh.colors.push_back(Color::White.Shaded(shade));
        return mesh.AddVertex(position);
    }

    Vec2 Corner(int index) const { return top[(index + top.size()) % top.size()]; }
    Vec2 Outward(int edge) const {
        const Vec2 along = Normalized(Corner(edge + 1) - Corner(edge));
        return {along.y, -along.x};
    }

    /// The vertices from the top down to the foot where `edge` meets `corner`. Returns the first.
    int AddProfile(MeshData& mesh, int corner, int edge) const {
        const Vec2 before = Outward(corner - 1), after = Outward(corner);
        const float join = glm::dot(before, after);
        const Vec2 inset = (before + after) / (1 + join) * rounding.x;
        const Vec3 side = At(join > SmoothJoin ? Normalized(before + after) : Outward(edge), 0);
        const Vec2 point = Corner(corner);
        const float y = height / 2;
        constexpr float Halfway = 1 - std::numbers::sqrt2_v<float> / 2;

        const int first = AddVertex(mesh, At(point - inset, y), Axis::Up, 1);
        AddVertex(mesh, At(point - inset * Halfway, y - rounding.y * Halfway), Normalized(side + Axis::Up), 1);
        AddVertex(mesh, At(point, y - rounding.y), side, ShoulderShade);
        AddVertex(mesh, At(point * flare, -y), side, FootShade);
        return first;
    }
};

Vec2 OnCircle(float turns) {
    return {std::cos(turns * Tau), std::sin(turns * Tau)};
}

}  // namespace

MeshPtr Prism(const Lattice::Polygon& outline) {
    constexpr float TopPitch = 0.364f;
    constexpr float BottomPitch = 0.39f;

    const Vec2 centroid = Lattice::Centroid(outline);
    Moulding tile{.top = {}, .height = TileHeight, .rounding = Vec2{0.028f}, .flare = BottomPitch / TopPitch};
    Vec2 reach{0};
    for (const Vec2& corner : outline) {
        tile.top.push_back((corner - centroid) * TopPitch);
        reach = glm::max(reach, glm::abs(corner - centroid) * Lattice::Pitch);
    }
    if (tile.top[0].x * tile.top[1].y < tile.top[0].y * tile.top[1].x) std::ranges::reverse(tile.top);

    MeshPtr mesh = tile.Bake(Lattice::IsRect(outline) ? "轨道块" : "三角格");
    mesh->Change([&](MeshData& data) { data.bounds = Bounds::Around({}, At(reach * 2.f, TileHeight)); });
    return mesh;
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
    // Each vertex shades as part of its main face, which makes the chamfers look round. The foot shades as a side:
    // facing down, it would glint.
    for (const Vec3& point : mesh.positions) {
        const bool atFoot = point.y < -inner.y;
        mesh.normals.push_back(
            Normalized(atFoot ? Vec3{point.x, 0, point.z} : point - glm::clamp(point, -inner, inner)));
        const float shade = point.y > inner.y ? 1 : point.y > 0 ? ShoulderShade : FootShade;
        mesh.colors.push_back(Color::White.Shaded(shade));
    }
    return Mesh::Create("倒角块", std::move(mesh));
}

MeshPtr Cylinder(float radius, float height, int segments) {
    MeshData mesh;
    const int topHub = mesh.AddVertex({0, height / 2, 0});
    const int bottomHub = mesh.AddVertex({0, -height / 2, 0});
    mesh.normals = {Axis::Up, Axis::Down};
    for (int i = 0; i < segments; ++i) {
        const Vec2 rim = radius * OnCircle(static_cast<float>(i) / static_cast<float>(segments));
        const int top = mesh.AddVertex(At(rim, height / 2));
        const int bottom = mesh.AddVertex(At(rim, -height / 2));
        // Shaded like a low dome: a dark edge thinner than a pixel would show as speckles.
        mesh.normals.push_back(Normalized(At(rim, 4 * radius)));
        mesh.normals.push_back(Normalized(At(rim, radius / 2)));
        const int nextTop = 2 + 2 * ((i + 1) % segments);
        const int nextBottom = nextTop + 1;
        mesh.AddTriangle(topHub, nextTop, top);
        mesh.AddTriangle(bottomHub, bottom, nextBottom);
        mesh.AddQuad(top, nextTop, nextBottom, bottom);
    }
    return Mesh::Create("圆饼", std::move(mesh));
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
    const Vec2 rounding{std::min(radius / 3, 0.08f), std::min(height * 0.8f, 0.05f)};
    MeshPtr mesh = Moulding{.top = outline, .height = height, .rounding = rounding}.Bake("圆角板");
    mesh->Change([&](MeshData& data) {
        for (const Vec3& point : data.positions) data.uvs.push_back(0.5f + Vec2{point.x, point.z} / (2 * half));
    });
    return mesh;
}

MeshPtr Arrow(float length, float shaft, float head, float height, float neckAt) {
    const float tip = length / 2;
    const float neck = length * neckAt - tip;
    const Outline outline{{-shaft / 2, -tip}, {shaft / 2, -tip}, {shaft / 2, neck}, {head / 2, neck},
                          {0, tip},           {-head / 2, neck}, {-shaft / 2, neck}};
    // Only from just past the neck are the backs of the barbs in plain view.
    const Vec2 hub{0, Lerp(neck, tip, 0.25f)};
    return Moulding{.top = outline, .height = height, .rounding = Vec2{shaft / 16}, .hub = hub}.Bake("箭头");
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
