#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace ludo {

class Model;
using ModelPtr = std::shared_ptr<const Model>;

/// A binary glTF file, mirrored into our left-handed space by negating x. Its names, hierarchy and material slots are
/// kept, and all its instances share its meshes and materials.
class Model {
public:
    struct Node {
        std::string name;
        int parent = -1;  ///< An index into `nodes`.
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
        MeshPtr mesh;
        std::vector<MaterialPtr> materials;
        std::vector<int> bones;  ///< Indices into `nodes`.
    };

    /// The model resource of that name, shared by all who ask for it; none when it is missing or broken.
    static ModelPtr Load(std::string_view name);
    /// None, and a warning, when the bytes are broken or the model is oversized.
    static ModelPtr Decode(std::string_view name, std::string_view bytes);

    /// Makes an object for each node and returns the root.
    Object& Instantiate(Object* parent = nullptr) const;
    /// The first node that has a mesh, if any.
    const Node* FirstMeshNode() const;

    /// Parents come first. The root is the file's one top node when that has no pose of its own; otherwise it is an
    /// empty node, named after the file, that holds the top nodes.
    std::vector<Node> nodes;
};

}  // namespace ludo
