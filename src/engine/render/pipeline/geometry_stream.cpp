/*
 * Turns a batch into one indexed draw call, either as instances of one mesh or as a single mesh
 * joined on the CPU. Draw empties the three scratch vectors, which both paths then append to and
 * rely on finding empty. Instanced geometry stays in buffers kept with the mesh and is uploaded
 * again when its version changes; merged geometry is rebuilt in the stream's own buffers for each
 * draw.
 */
#include "engine/render/pipeline/geometry_stream.h"

#include <cstddef>

#include "engine/render/color_space.h"

namespace ludo {
namespace {

// Attributes 0 to 3 hold the vertex, 4 to 9 the first six Vec4s of an Instance, and 10 its lights.
constexpr GLuint FirstInstanceAttribute = 4;
constexpr GLuint LightsAttribute = 10;

}  // namespace

GeometryStream::GeometryStream() {
    glBindVertexArray(*vertexArray);
    for (GLuint attribute = 0; attribute <= LightsAttribute; ++attribute) glEnableVertexAttribArray(attribute);
}

void GeometryStream::Draw(const DrawBatch& batch) {
    glBindVertexArray(*vertexArray);
    vertices.clear();
    indices.clear();
    instances.clear();
    batch.merged ? DrawMerged(batch.items) : DrawInstances(batch.items);
}

// Draws the first item's mesh and triangle range for the whole batch, so the items must agree on
// both and there must be at least one.
void GeometryStream::DrawInstances(std::span<const DrawItem* const> items) {
    const Mesh& mesh = *items.front()->mesh;
    Upload(mesh);
    for (const DrawItem* item : items) instances.push_back(item->instance);
    Point(mesh.vertexBuffer, mesh.indexBuffer, 1);

    const std::span<const int> triangles = items.front()->Triangles();
    // Triangles is a view into the mesh's own index array, so the pointer difference tells where
    // it starts: a range that begins at index 6 gives a byte offset of 24.
    const std::size_t skipped = triangles.data() - mesh.Data().triangles.data();
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(triangles.size()), GL_UNSIGNED_INT,
                            BufferOffset(skipped * sizeof(int)), static_cast<GLsizei>(items.size()));
    Device::CountDraw(triangles.size() / 3 * items.size());
}

void GeometryStream::DrawMerged(std::span<const DrawItem* const> items) {
    for (const DrawItem* item : items) {
        const int first = static_cast<int>(vertices.size());
        // Indices count from their own mesh's first vertex: after a mesh of 24 vertices, index 2
        // of the next becomes 26.
        for (const int index : item->Triangles()) indices.push_back(first + index);
        AppendVertices(item->mesh->Data());
        instances.resize(vertices.size(), item->instance);
    }
    Fill(GL_ARRAY_BUFFER, vertexBuffer, vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices);
    Point(vertexBuffer, indexBuffer, 0);

    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    Device::CountDraw(indices.size() / 3);
}

void GeometryStream::AppendVertices(const MeshData& data) {
    Color color = Color::White;
    Vec4 linear{1};
    for (std::size_t i = 0; i < data.positions.size(); ++i) {
        if (!data.colors.empty() && data.colors[i] != color) {
            color = data.colors[i];
            linear = ToLinearWithAlpha(color);
        }
        vertices.push_back({data.positions[i], data.normals[i], data.uvs.empty() ? Vec2{} : data.uvs[i], linear});
    }
}

void GeometryStream::Upload(const Mesh& mesh) {
    if (mesh.vertexBuffer && mesh.uploadedVersion == mesh.Version()) return;
    // A second upload shows that the mesh changes, so its storage is then hinted for frequent
    // rewriting.
    const GLenum usage = mesh.vertexBuffer ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    if (!mesh.vertexBuffer) {
        mesh.vertexBuffer = GpuName{GpuKind::Buffer};
        mesh.indexBuffer = GpuName{GpuKind::Buffer};
    }
    AppendVertices(mesh.Data());
    Fill(GL_ARRAY_BUFFER, mesh.vertexBuffer, vertices, usage);
    Fill(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer, mesh.Data().triangles, usage);
    mesh.uploadedVersion = mesh.Version();
}

void GeometryStream::Point(const GpuName& vertexSource, const GpuName& indexSource, GLuint instanceDivisor) const {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, *indexSource);
    // A pointer call captures the buffer bound at that moment, so the vertex pointers are set
    // before the instance buffer takes over GL_ARRAY_BUFFER.
    glBindBuffer(GL_ARRAY_BUFFER, *vertexSource);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, normal)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, uv)));
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, color)));

    static_assert(offsetof(Instance, lights) == (LightsAttribute - FirstInstanceAttribute) * sizeof(Vec4));
    Fill(GL_ARRAY_BUFFER, instanceBuffer, instances);
    for (GLuint attribute = FirstInstanceAttribute; attribute <= LightsAttribute; ++attribute) {
        // Unnormalised bytes reach the shader as 0 to 255, so light indices keep their values.
        glVertexAttribPointer(attribute, 4, attribute == LightsAttribute ? GL_UNSIGNED_BYTE : GL_FLOAT, GL_FALSE,
                              sizeof(Instance), BufferOffset((attribute - FirstInstanceAttribute) * sizeof(Vec4)));
        glVertexAttribDivisor(attribute, instanceDivisor);
    }
}

Cull CullOf(const DrawState& state) {
    if (state.doubleSided) return Cull::Nothing;
    // A mirroring transform reverses the winding, so the side to drop swaps.
    return state.mirrored ? Cull::Front : Cull::Back;
}

}  // namespace ludo
