/*
 * Generates the small solids of the board in code and keeps each finished mesh for reuse. A shape
 * lays down loops of vertices with their shading normals, then joins them with bands and closes
 * them with caps. The order of a triangle's corners is never chosen by hand: every face is given a
 * direction to look in and is turned to match. Positions and normals grow side by side, so one
 * index serves both.
 */
#include "india/india_meshes.h"

#include <algorithm>
#include <map>
#include <numeric>

#include <fmt/format.h>

namespace ludo::IndiaMeshes {
namespace {

struct Vertex {
    Vec3 position;
    Vec3 normal;
};

/// A solid made of closed loops of `count` vertices each, which are known by their first index.
class Solid {
public:
    explicit Solid(int loopLength) : count(loopLength) {}

    int Loop(auto vertexAt) {
        const int first = static_cast<int>(data.positions.size());
        for (int i = 0; i < count; ++i) Add(vertexAt(i));
        return first;
    }

    /// Joins two loops. `outward(i)` is where the step from vertex i to the next one faces.
    void Band(int from, int to, auto outward) {
        // Two triangles per side, with the last vertex joined to the first. For loops of 4 that
        // start at 0 and 4, i = 3 gives (3, 0, 4) and (3, 4, 7).
        for (int i = 0; i < count; ++i) {
            const int next = (i + 1) % count;
            Face(from + i, from + next, to + next, outward(i));
            Face(from + i, to + next, to + i, outward(i));
        }
    }

    /// A band that faces as the normals of its first loop do.
    void Wall(int from, int to) {
        // The sum of both ends' normals points out of the side between them. Its length is of no
        // account, as `Face` looks at the sign alone. The first loop must therefore not have
        // normals that lie within the band's own surface.
        Band(from, to, [&](int i) { return data.normals[from + i] + data.normals[from + (i + 1) % count]; });
    }

    /// Closes a loop with a fan round a point at the height `y` over its middle.
    void Cap(int loop, float y, Vec3 facing) {
        const auto first = data.positions.begin() + loop;
        // Worked out before `Add`, which may move the array that `first` points into. The rim
        // keeps the normals of its loop; just the new centre gets `facing`.
        const Vec3 middle = std::accumulate(first, first + count, Vec3{0}) / static_cast<float>(count);
        const int centre = Add({{middle.x, y, middle.z}, facing});
        for (int i = 0; i < count; ++i) Face(centre, loop + i, loop + (i + 1) % count, facing);
    }

    MeshData data;

private:
    int Add(const Vertex& vertex) {
        // Goes together with `AddVertex`, so that both arrays keep the same length. Callers may
        // pass normals of any length except zero.
        data.normals.push_back(Normalized(vertex.normal));
        return data.AddVertex(vertex.position);
    }

    void Face(int a, int b, int c, Vec3 facing) {
        const auto& at = data.positions;
        // Swapping two corners reverses the cross product, so afterwards it points to the side of
        // `facing`. At a right angle the dot product is 0 and the corners stay as they came.
        if (glm::dot(glm::cross(at[b] - at[a], at[c] - at[a]), facing) < 0) std::swap(b, c);
        data.AddTriangle(a, b, c);
    }

    int count;
};

MeshPtr Cached(const std::string& key, auto make) {
    static std::map<std::string, MeshPtr> meshes;
    // The key has to hold the shape and all its sizes, because a hit returns the stored mesh
    // without calling `make`. Sizes are written with three significant digits, so 0.7801 and
    // 0.7804 share a mesh.
    MeshPtr& mesh = meshes[key];
    if (!mesh) mesh = Mesh::Create(key, make().data);
    return mesh;
}

/// From +x towards +z.
Vec3 Heading(float degrees) {
    return {std::cos(degrees * DegToRad), 0, std::sin(degrees * DegToRad)};
}

/// The outline may run either way round; `peak` is the height of the top's centre.
Solid Extrude(std::span<const Vec3> outline, float height, float peak) {
    const int count = static_cast<int>(outline.size());
    const auto next = [&](int i) { return outline[(i + 1) % count]; };
    float winding = 0;
    // Adds up to twice the signed area, whose sign tells which way the outline runs. From +x to +z
    // it is negative.
    for (int i = 0; i < count; ++i) winding += glm::cross(outline[i], next(i)).y;

    Solid solid{count};
    const int bottom = solid.Loop([&](int i) { return Vertex{outline[i], Axis::Down}; });
    const int top = solid.Loop([&](int i) { return Vertex{outline[i] + Axis::Up * height, Axis::Up}; });
    solid.Cap(bottom, 0, Axis::Down);
    solid.Cap(top, peak, Axis::Up);
    // The cross product points to one fixed side of the step, and the sign of `winding` turns it
    // outwards. From (1, 0, 0) to (0, 0, 1) it is (-1, 0, -1), and the negative winding makes that
    // point along (1, 0, 1).
    solid.Band(bottom, top, [&](int i) { return glm::cross(next(i) - outline[i], Axis::Up) * winding; });
    return solid;
}

}  // namespace

MeshPtr RoundedBox(float width, float depth, float height, float radius) {
    return Cached(fmt::format("box12 {:.3g} {:.3g} {:.3g} {:.3g}", width, depth, height, radius), [&] {
        constexpr int PerCorner = 6;
        constexpr std::array<Vec3, 4> Corners{{{1, 0, 1}, {-1, 0, 1}, {-1, 0, -1}, {1, 0, -1}}};
        // Kept below half of either side so that `reach` stays positive: a width of 0.1 allows at
        // most 0.048 and leaves 0.002.
        const float round = std::min({radius, 0.48f * width, 0.48f * depth});
        // A radius of 0.1 and a height of 0.2 give the smallest of 0.028, 0.032 and 0.045, so the
        // shoulder lies at 0.172.
        const float bevel = std::min({0.28f * round, 0.16f * height, 0.045f});
        const Vec3 reach{width / 2 - round, 0, depth / 2 - round};

        Solid solid{4 * PerCorner};
        const auto outline = [&](float cornerRadius, float y, float upward) {
            return solid.Loop([&](int i) {
                const int corner = i / PerCorner;
                // Six points in steps of 18 degrees cover a quarter turn. Point 7 is step 1 of
                // corner 1, at 108 degrees. A corner ends on the heading where the next begins,
                // and the stretch between them is the straight side.
                const Vec3 out = Heading(90.f * corner + 18.f * (i % PerCorner));
                return Vertex{Corners[corner] * reach + out * cornerRadius + Axis::Up * y, Lerp(out, Axis::Up, upward)};
            });
        };
        const int foot = outline(round, 0, 0);
        const int shoulder = outline(round, height - bevel, 0.5f);
        // The normals lean from level at the foot through halfway at the shoulder to upright here,
        // which shades the bevel as a curve. The floor of 0.01 can matter only where `round` is
        // below about 0.014.
        const int top = outline(std::max(round - bevel, 0.01f), height, 1);
        solid.Cap(foot, 0, Axis::Down);
        solid.Wall(foot, shoulder);
        solid.Wall(shoulder, top);
        solid.Cap(top, height, Axis::Up);
        return solid;
    });
}

MeshPtr Disc(float radius, float height) {
    return Cached(fmt::format("disc64 {:.3g} {:.3g}", radius, height), [&] {
        constexpr int Steps = 64;
        const auto out = [](int i) { return Heading(360.f * i / Steps); };
        Solid solid{Steps};
        const int bottom = solid.Loop([&](int i) { return Vertex{out(i) * radius, out(i)}; });
        const int top = solid.Loop([&](int i) { return Vertex{out(i) * radius + Axis::Up * height, Axis::Up}; });
        solid.Cap(bottom, 0, Axis::Down);
        solid.Cap(top, height, Axis::Up);
        // Starts from the bottom loop because its normals point outwards. Those of the top loop
        // are upright and could not tell the outside of the wall from the inside.
        solid.Wall(bottom, top);
        return solid;
    });
}

MeshPtr Ring(float outer, float inner, float height) {
    return Cached(fmt::format("ring72 {:.3g} {:.3g} {:.3g}", outer, inner, height), [&] {
        constexpr int Steps = 72;
        Solid solid{Steps};
        const auto circle = [&](float radius, float y, float outward, float upward) {
            return solid.Loop([&](int i) {
                const Vec3 out = Heading(360.f * i / Steps);
                return Vertex{out * radius + Axis::Up * y, out * outward + Axis::Up * upward};
            });
        };
        const int outerBottom = circle(outer, 0, 1, 0);
        const int outerTop = circle(outer, height, 1, 1);
        const int innerBottom = circle(inner, 0, -1, 0);
        const int innerTop = circle(inner, height, 0, 1);
        solid.Wall(outerBottom, outerTop);
        // The inner loop's normals point to the axis, so this wall faces into the hole.
        solid.Wall(innerBottom, innerTop);
        solid.Wall(innerTop, outerTop);
        // Needs its direction spelled out: the normals of both loops are level, at right angles to
        // the underside.
        solid.Band(outerBottom, innerBottom, [](int) { return Axis::Down; });
        return solid;
    });
}

MeshPtr StarMesh() {
    return Cached("star-3", [] {
        std::array<Vec3, 10> outline;
        // Tips at 0.22 and notches at 0.09 take turns every 36 degrees, beginning with a tip at
        // +z. The outline runs from +z towards +x, against `Heading`, which `Extrude` allows.
        for (int i = 0; i < std::ssize(outline); ++i) outline[i] = Heading(90 - 36.f * i) * (i % 2 ? 0.09f : 0.22f);
        // The centre of the top is 0.025 higher than its edge, so the star rises to a shallow
        // point.
        return Extrude(outline, 0.07f, 0.095f);
    });
}

MeshPtr Chevron() {
    return Cached("chevron-entry", [] {
        constexpr std::array<Vec3, 6> Outline{{{0, 0, 0.2f},
                                               {0.22f, 0, -0.14f},
                                               {0.1f, 0, -0.14f},
                                               {0, 0, 0.02f},
                                               {-0.1f, 0, -0.14f},
                                               {-0.22f, 0, -0.14f}}};
        constexpr float Foot = 0.004f, Height = 0.09f, Taper = 0.78f;
        // About (0, 0, -0.057). Taking it off puts the mean of the corners on the origin, so the
        // taper draws the top in evenly towards it.
        const Vec3 mean = std::accumulate(Outline.begin(), Outline.end(), Vec3{0}) / 6.f;
        const auto slope = [&](int i) { return Normalized(Outline[i] - mean + Axis::Up * 0.35f); };

        Solid solid{6};
        const int bottom = solid.Loop([&](int i) { return Vertex{Outline[i] - mean + Axis::Up * Foot, slope(i)}; });
        const int top = solid.Loop(
            [&](int i) { return Vertex{(Outline[i] - mean) * Taper + Axis::Up * Height, slope(i) + Axis::Up}; });
        solid.Cap(bottom, Foot, Axis::Down);
        solid.Cap(top, Height, Axis::Up);
        solid.Wall(bottom, top);
        return solid;
    });
}

// The first corner is the origin, and the y of each Vec2 is used as z. The three corners must not
// lie in one line, or the winding is 0 and the sides have no outward direction.
MeshPtr Prism(Vec2 second, Vec2 third, float height) {
    const auto key =
        fmt::format("prism {:.3g} {:.3g} {:.3g} {:.3g} {:.3g}", second.x, second.y, third.x, third.y, height);
    return Cached(key, [&] {
        // The peak equals the height, which makes the top flat.
        return Extrude(std::array<Vec3, 3>{{{0, 0, 0}, {second.x, 0, second.y}, {third.x, 0, third.y}}}, height,
                       height);
    });
}

}  // namespace ludo::IndiaMeshes
