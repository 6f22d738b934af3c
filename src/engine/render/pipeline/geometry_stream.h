#pragma once

#include <vector>

#include "engine/render/pipeline/device.h"
#include "engine/render/pipeline/scene_draws.h"

namespace ludo {

/// Feeds batches to a program that has Glsl::MeshInputs. A merged batch repeats each item's Instance for every one of
/// its vertices, so the same shader draws instances and merged meshes.
class GeometryStream {
public:
    GeometryStream();

    void Draw(const DrawBatch& batch);

private:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
        Vec4 color;
    };

    void DrawInstances(std::span<const DrawItem* const> items);
    void DrawMerged(std::span<const DrawItem* const> items);
    void AppendVertices(const MeshData& data);
    void Upload(const Mesh& mesh);
    void Point(const GpuName& vertexSource, const GpuName& indexSource, GLuint instanceDivisor) const;

    GpuName vertexArray{GpuKind::VertexArray};
    GpuName vertexBuffer{GpuKind::Buffer};
    GpuName indexBuffer{GpuKind::Buffer};
    GpuName instanceBuffer{GpuKind::Buffer};
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Instance> instances;
};

/// The faces of `state` that are not drawn.
Cull CullOf(const DrawState& state);

}  // namespace ludo
