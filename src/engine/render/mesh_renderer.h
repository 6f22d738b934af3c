#pragma once

#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace ludo {

class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(MeshPtr shown = nullptr, MaterialPtr material = nullptr);

    /// Without a mesh, its object's position.
    Bounds WorldBounds() const override;

    MeshPtr mesh;

private:
    const Mesh* Geometry(const Viewpoint&) override { return mesh.get(); }
};

/// Bends its mesh by the mesh's bone weights and bind poses, to follow `bones`.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    /// The mesh as it is posed now, in its object's local space and without bones.
    MeshData Bake() const { return Posed().Data(); }
    Bounds WorldBounds() const override;

    std::vector<Ref<Object>> bones;

private:
    const Mesh* Geometry(const Viewpoint&) override { return &Posed(); }
    const Mesh& Posed() const;

    MeshPtr posed = Mesh::Create("posed");
    mutable std::uint64_t posedFrom = 0;
    mutable std::vector<Mat4> boneMatrices;
};

/// A new object that shows `mesh`, at its parent's origin: `AddMesh("pip", &die, Primitives::Sphere(), red)`.
MeshRenderer& AddMesh(std::string name, Object* parent, MeshPtr mesh, MaterialPtr material);

/// A copy of `source` and of all below it with nothing but names, poses and mesh renderers.
Object& CloneVisuals(const Object& source, Object* parent = nullptr);

}  // namespace ludo
