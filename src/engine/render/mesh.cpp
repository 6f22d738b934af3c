/*
 * Collects vertex and triangle lists and turns them into meshes. Create and Change both end in
 * Refresh, which stamps a new version, empties lists that contradict each other, fills in absent
 * normals and measures the boxes. Triangles and the box code rely on those checks and index
 * without their own.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <ranges>

#include "engine/core/log.h"

namespace ludo {
namespace {

bool AddsUp(const MeshData& data) {
    const auto vertexCount = std::ssize(data.positions);
    const auto fits = [&](const auto& values) { return values.empty() || std::ssize(values) == vertexCount; };
    const auto isVertex = [&](int index) { return index >= 0 && index < vertexCount; };
    // A start may equal the one before it or the length of the list, which makes an empty slot:
    // with 12 indices, starts {6, 6} give slots of 2, 0 and 2 triangles.
    const auto startsTriangle = [&](int at) { return at >= 0 && at % 3 == 0 && at <= std::ssize(data.triangles); };
    return fits(data.normals) && fits(data.uvs) && fits(data.colors) && fits(data.boneWeights) &&
           data.triangles.size() % 3 == 0 && std::ranges::all_of(data.triangles, isVertex) &&
           std::ranges::all_of(data.slotStarts, startsTriangle) && std::ranges::is_sorted(data.slotStarts);
}

/// Each triangle counts by its area, so degenerate ones count for nothing.
void ComputeNormals(MeshData& data) {
    data.normals.assign(data.positions.size(), Vec3{});
    for (std::size_t i = 0; i < data.triangles.size(); i += 3) {
        const int a = data.triangles[i], b = data.triangles[i + 1], c = data.triangles[i + 2];
        // The cross product is twice as long as the triangle's area, so adding it unnormalised is
        // what weighs the faces.
        const Vec3 face = glm::cross(data.positions[b] - data.positions[a], data.positions[c] - data.positions[a]);
        for (const int corner : {a, b, c}) data.normals[corner] += face;
    }
    for (Vec3& normal : data.normals) {
        const float length = Length(normal);
        // A vertex that no triangle with an area uses still has the zero vector here, and dividing
        // by its length would give NaN.
        normal = length > 0 ? normal / length : Axis::Up;
    }
}

Bounds BoxAround(const std::ranges::range auto& points) {
    if (points.empty()) return {};
    Bounds box{points.front(), points.front()};
    for (const Vec3& point : points) box.Include(point);
    return box;
}

}  // namespace

int MeshData::AddVertex(Vec3 position) {
    positions.push_back(position);
    return static_cast<int>(positions.size()) - 1;
}

void MeshData::AddTriangle(int a, int b, int c) {
    triangles.insert(triangles.end(), {a, b, c});
}

void MeshData::AddQuad(int a, int b, int c, int d) {
    triangles.insert(triangles.end(), {a, b, c, a, c, d});
}

void MeshData::Clear() {
    positions.clear();
    triangles.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    slotStarts.clear();
    boneWeights.clear();
    bindPoses.clear();
    bounds.reset();
}

MeshPtr Mesh::Create(std::string name, MeshData data) {
    MeshPtr mesh{new Mesh};
    mesh->name = std::move(name);
    mesh->data = std::move(data);
    mesh->Refresh();
    return mesh;
}

// The span points into the mesh's own list, so a later Change may leave it dangling.
std::span<const int> Mesh::Triangles(int slot) const {
    const std::size_t first = slot > 0 ? data.slotStarts[slot - 1] : 0;
    const std::size_t end = slot + 1 < SlotCount() ? data.slotStarts[slot] : data.triangles.size();
    return std::span{data.triangles}.subspan(first, end - first);
}

void Mesh::Refresh() {
    static std::uint64_t lastVersion = 0;
    // Versions start at 1, so the 0 in a fresh `uploadedVersion` matches no mesh.
    version = ++lastVersion;
    if (!AddsUp(data)) {
        Log::Warn("The lists of mesh \"{}\" do not add up", name);
        data.Clear();
    }
    if (data.normals.empty()) ComputeNormals(data);
    bounds = data.bounds ? *data.bounds : BoxAround(data.positions);

    // A box given in the data replaces only the whole mesh's; slot boxes are measured from the
    // vertices that their triangles use.
    slotBounds.resize(SlotCount() > 1 ? SlotCount() : 0);
    const auto position = [&](int vertex) { return data.positions[vertex]; };
    for (int slot = 0; slot < std::ssize(slotBounds); ++slot) {
        slotBounds[slot] = BoxAround(Triangles(slot) | std::views::transform(position));
    }
}

}  // namespace ludo
