/*
 * Loads glTF models and makes trees of objects from them. Load goes through one cache and leaves
 * parsing to Decode, which turns exceptions into a warning and a null pointer. Instantiate then
 * builds objects that share the model's meshes and materials.
 */
#include "engine/render/model.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/gltf_reader.h"
#include "engine/render/resource_cache.h"

namespace ludo {

ModelPtr Model::Load(std::string_view name) {
    static ResourceCache<ModelPtr> cache;
    return cache.Get(name, {".glb"}, [&] { return Decode(name, Resources::Bytes(name, {".glb"}).value_or("")); });
}

ModelPtr Model::Decode(std::string_view name, std::string_view bytes) {
    try {
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept;
        // "props/lamp" becomes "lamp".
        return std::make_shared<Model>(ReadGltf(name.substr(name.rfind('/') + 1), bytes));
    } catch (const std::exception& error) {
        Log::Warn("Cannot use the model \"{}\": {}", name, error.what());
        return nullptr;
    }
}

Object& Model::Instantiate(Object* parent) const {
    std::vector<Object*> objects;
    for (const Node& node : nodes) {
        // Parents come first in `nodes`, so the parent's object is already in `objects`.
        Object& object = Object::Create(node.name, node.parent < 0 ? parent : objects[node.parent]);
        object.SetLocalPosition(node.position).SetLocalRotation(node.rotation).SetLocalScale(node.scale);
        objects.push_back(&object);
    }
    // A bone may be a node later in the list, so this waits until every object exists.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Node& node = nodes[i];
        if (!node.mesh) continue;
        if (node.bones.empty()) {
            objects[i]->Add<MeshRenderer>(node.mesh).materials = node.materials;
            continue;
        }
        auto& skin = objects[i]->Add<SkinnedMeshRenderer>(node.mesh);
        skin.materials = node.materials;
        // Order matters: entry i is paired with bind pose i of the mesh.
        for (const int bone : node.bones) skin.bones.emplace_back(objects[bone]);
    }
    return *objects.front();
}

const Model::Node* Model::FirstMeshNode() const {
    const auto found = std::ranges::find_if(nodes, [](const Node& node) { return node.mesh != nullptr; });
    return found == nodes.end() ? nullptr : &*found;
}

}  // namespace ludo
