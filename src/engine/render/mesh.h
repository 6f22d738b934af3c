#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gpu_name.h"

namespace ludo {

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

/// The bones that move one vertex, and their shares, which add up to 1.
struct BoneWeights {
    std::array<int, 4> bones{};
    std::array<float, 4> weights{};
};

/// What a mesh is made from. Each list of vertex values is either empty or as long as `positions`.
struct MeshData {
    std::vector<Vec3> positions;
    /// Three vertex indices a triangle. Its front is where (b - a) x (c - a) points: clockwise, seen from there.
    std::vector<int> triangles;
    /// When empty they are computed, smooth across the triangles that share a vertex.
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    /// They multiply the material's colour.
    std::vector<Color> colors;
    /// Where in `triangles` each material slot after the first begins.
    std::vector<int> slotStarts;

    std::vector<BoneWeights> boneWeights;
    /// For each bone, from the mesh's space to the bone's, in the pose that `positions` have.
    std::vector<Mat4> bindPoses;

    /// When absent, the box round all of `positions`, used or not.
    std::optional<Bounds> bounds;

    /// Returns the index of the new vertex.
    int AddVertex(Vec3 position);
    void AddTriangle(int a, int b, int c);
    /// The triangles (a, b, c) and (a, c, d).
    void AddQuad(int a, int b, int c, int d);
    /// Empties every list and keeps its memory.
    void Clear();
};

/// Triangles that any number of renderers can share. It needs no GL context until it is first drawn.
class Mesh {
public:
    /// Data whose indices or lengths do not add up gives a warning and a mesh that draws nothing.
    static MeshPtr Create(std::string name, MeshData data = {});

    const std::string& Name() const { return name; }
    const MeshData& Data() const { return data; }
    const Bounds& LocalBounds() const { return bounds; }

    int SlotCount() const { return static_cast<int>(data.slotStarts.size()) + 1; }
    /// The part of Data().triangles that one slot draws.
    std::span<const int> Triangles(int slot) const;
    const Bounds& SlotBounds(int slot) const { return slotBounds.empty() ? bounds : slotBounds[slot]; }

    /// Lets `edit(MeshData&)` change the mesh in place. Clear its normals to have them computed again.
    template <class Edit>
    void Change(Edit&& edit) {
        edit(data);
        Refresh();
    }
    /// No two meshes, and no two states of one mesh, have the same version.
    std::uint64_t Version() const { return version; }

private:
    friend class GeometryStream;

    Mesh() = default;
    void Refresh();

    std::string name;
    MeshData data;
    Bounds bounds;
    /// Empty with a single slot.
    std::vector<Bounds> slotBounds;
    std::uint64_t version = 0;

    mutable GpuName vertexBuffer;
    mutable GpuName indexBuffer;
    mutable std::uint64_t uploadedVersion = 0;
};

}  // namespace ludo
