/*
 * Shows meshes on objects, as they are or bent to follow bones. The geometry, bounds and Bake of a
 * skinned renderer all go through Posed, which updates one private mesh and leaves it alone while
 * neither the source mesh nor a bone matrix has changed. CloneVisuals uses Bake to freeze such a
 * pose into an ordinary mesh.
 */
#include "engine/render/mesh_renderer.h"

namespace ludo {
namespace {

/// A bone that is missing leaves its share of the vertex where it is.
Mat4 BlendBones(const BoneWeights& skin, std::span<const Mat4> matrices) {
    Mat4 blend{0};
    for (std::size_t i = 0; i < skin.bones.size(); ++i) {
        const int bone = skin.bones[i];
        blend += (bone >= 0 && bone < std::ssize(matrices) ? matrices[bone] : Mat4{1}) * skin.weights[i];
    }
    return blend;
}

}  // namespace

MeshRenderer::MeshRenderer(MeshPtr shown, MaterialPtr material) : mesh(std::move(shown)) {
    if (material) SetMaterial(std::move(material));
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->LocalBounds() : Bounds{}).Transformed(Owner().LocalToWorld());
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    return Posed().LocalBounds().Transformed(Owner().LocalToWorld());
}

const Mesh& SkinnedMeshRenderer::Posed() const {
    static const MeshData nothing;
    const MeshData& rest = mesh ? mesh->Data() : nothing;
    // Real versions start at 1, so 0 stands for no mesh, and taking the mesh away counts as a
    // change.
    const std::uint64_t version = mesh ? mesh->Version() : 0;

    bool changed = std::exchange(posedFrom, version) != version;
    const Mat4 toLocal = Owner().WorldToLocal();
    boneMatrices.resize(rest.bindPoses.size());
    for (std::size_t i = 0; i < boneMatrices.size(); ++i) {
        const Object* bone = i < bones.size() ? bones[i].Get() : nullptr;
        // Read from the right: rest mesh to bone, bone to world, world to this object's local
        // space.
        const Mat4 matrix = bone ? toLocal * bone->LocalToWorld() * rest.bindPoses[i] : Mat4{1};
        // `|=` evaluates its right side even when a change is already known, so every matrix gets
        // stored; `||` would skip some.
        changed |= std::exchange(boneMatrices[i], matrix) != matrix;
    }
    if (!changed) return *posed;

    posed->Change([&](MeshData& data) {
        // Each pose starts from the rest mesh, as bending the last result again would add pose
        // upon pose.
        data = rest;
        for (std::size_t i = 0; i < rest.boneWeights.size(); ++i) {
            const Mat4 blend = BlendBones(rest.boneWeights[i], boneMatrices);
            // The 1 lets a position take the bones' translation; the 0 below keeps it out of the
            // normal.
            data.positions[i] = blend * Vec4{rest.positions[i], 1};
            data.normals[i] = Normalized(Vec3{blend * Vec4{rest.normals[i], 0}});
        }
        data.boneWeights.clear();
        data.bindPoses.clear();
        // A box given for the rest pose need not fit this one; without it Refresh measures the
        // bent vertices.
        data.bounds.reset();
    });
    return *posed;
}

MeshRenderer& AddMesh(std::string name, Object* parent, MeshPtr mesh, MaterialPtr material) {
    return Object::Create(std::move(name), parent).Add<MeshRenderer>(std::move(mesh), std::move(material));
}

Object& CloneVisuals(const Object& source, Object* parent) {
    // The copy joins its parent last, because that parent may lie under the source.
    Object& copy = Object::Create(source.Name());
    copy.SetLocalPosition(source.LocalPosition()).SetLocalRotation(source.LocalRotation());
    copy.SetLocalScale(source.LocalScale()).SetActive(source.ActiveSelf());

    if (const auto* original = source.Get<MeshRenderer>()) {
        const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(original);
        auto& renderer =
            copy.Add<MeshRenderer>(skinned ? Mesh::Create(source.Name(), skinned->Bake()) : original->mesh);
        renderer.materials = original->materials;
        renderer.overrides = original->overrides;
        renderer.castShadows = original->castShadows;
        renderer.receiveShadows = original->receiveShadows;
        renderer.sortingOrder = original->sortingOrder;
        renderer.SetEnabled(original->Enabled());
    }
    for (const Object* child : source.Children()) {
        if (!child->Doomed()) CloneVisuals(*child, &copy);
    }
    if (parent) copy.SetParent(parent);
    return copy;
}

}  // namespace ludo
