/*
 * Turns the bytes of a binary glTF file into a Model, throwing std::runtime_error for whatever it
 * cannot take. The GltfReader constructor parses the file and reads pictures before the materials
 * that point to them. Read then walks one scene from its top nodes down, builds meshes when first
 * met and finally turns bone numbers into model node indices. Vertices, rotations, matrices and
 * triangle order are all mirrored in x and must stay consistent. Numeric vertex data passes
 * through Elements, which checks bounds and limits the total.
 */
#include "engine/render/gltf_reader.h"

#include <cstring>
#include <limits>
#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include "engine/render/color_space.h"

namespace ludo {
namespace {

// 64 MiB, which also fits the `unsigned` length that the parser takes.
constexpr std::size_t MaxFileBytes = 64 << 20;
/// Counted over all reads, since many meshes may name the same data.
constexpr std::size_t MaxElements = 16'000'000;
// Limits the recursion of AddNode, so a long chain of nodes cannot exhaust the stack.
constexpr int MaxDepth = 128;

// Flips x. Positions and normals are multiplied by it, and Mirrored applies it to matrices.
constexpr Vec3 Mirror{-1, 1, 1};

void Require(bool condition, const char* problem) {
    if (!condition) throw std::runtime_error(problem);
}

template <class T>
const T& Item(const std::vector<T>& items, int index) {
    // The file format's -1 for "absent" fails here too, so callers handle optional references
    // first.
    Require(index >= 0 && index < std::ssize(items), "an index is out of range");
    return items[index];
}

Vec4 Numbers(const std::vector<double>& numbers, Vec4 value) {
    // Entries that the file leaves out keep those of `value`, which therefore serves as the
    // default.
    for (int i = 0; i < 4 && i < std::ssize(numbers); ++i) value[i] = static_cast<float>(numbers[i]);
    return value;
}

Color ToSrgb(Vec4 linear) {
    // Alpha is a coverage, not light, and stays as it is.
    return {LinearToSrgb(linear.r), LinearToSrgb(linear.g), LinearToSrgb(linear.b), linear.a};
}

Mat4 Mirrored(const Mat4& matrix) {
    const Mat4 mirror = Compose({}, {}, Mirror);
    // One mirror takes the input back to the file's space, the other brings the result into ours:
    // a translation of (2, 0, 0) becomes (-2, 0, 0), while a plain scale is unchanged.
    return mirror * matrix * mirror;
}

template <class T>
float ReadNumber(const unsigned char* bytes, bool normalized) {
    T number;
    // The bytes may not be aligned for T, so they are copied and not read through a cast pointer.
    std::memcpy(&number, bytes, sizeof number);
    const auto value = static_cast<float>(number);
    // Normalized integers are divided by their largest value: a byte of 255 gives 1, and 51 gives
    // 0.2.
    return normalized && std::is_integral_v<T> ? value / static_cast<float>(std::numeric_limits<T>::max()) : value;
}

float ReadComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<std::uint32_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>(bytes, false);
        default: throw std::runtime_error("a number format is not supported");
    }
}

int ToIndex(float number) {
    // Indices arrive as floats, which hold whole numbers exactly up to 16,777,216. The limit of
    // 16,000,000 lies below that, so no accepted index has been rounded.
    Require(number >= 0 && number < MaxElements, "an index is out of range");
    return static_cast<int>(number);
}

tinygltf::Model ParseFile(std::string_view bytes) {
    Require(bytes.size() <= MaxFileBytes, "the file is too large");
    // The parser may look a chunk header's length beyond what a truncated file holds.
    std::vector<unsigned char> padded(bytes.begin(), bytes.end());
    padded.resize(bytes.size() + 8);

    tinygltf::TinyGLTF parser;
    parser.SetFsCallbacks({});                                     // A model never reaches for other files.
    parser.SetImageLoader([](auto...) { return true; }, nullptr);  // Our own codec decodes the pictures.
    tinygltf::Model file;
    std::string error, warning;
    // The length given is the real one; the padding is never part of the file.
    if (!parser.LoadBinaryFromMemory(&file, &error, &warning, padded.data(), static_cast<unsigned>(bytes.size()))) {
        throw std::runtime_error(error.substr(0, error.find('\n')));
    }
    // Only required extensions are refused; a file that merely uses optional ones is still read.
    Require(file.extensionsRequired.empty(), "it needs an extension");
    return file;
}

class GltfReader {
public:
    explicit GltfReader(std::string_view bytes) : file(ParseFile(bytes)), placeOf(file.nodes.size(), -1) {
        for (const tinygltf::Image& image : file.images) {
            // A picture without a buffer view leaves a null entry, so that positions still match
            // the file's image indices.
            pictures.push_back(image.bufferView < 0 ? nullptr : Texture::Decode(View(image.bufferView)));
        }
        for (const tinygltf::Material& material : file.materials) materials.push_back(ReadMaterial(material));
    }

    Model Read(std::string_view rootName) {
        // `defaultScene` is -1 when the file names none, and then the first scene is taken.
        const std::vector<int>& tops = Item(file.scenes, std::max(file.defaultScene, 0)).nodes;
        // A single top node without a pose becomes the root itself and keeps its own name.
        // Otherwise a root called `rootName` is put at index 0 and the top nodes become its
        // children.
        const bool topIsRoot = tops.size() == 1 && HasNoPose(ReadPose(Item(file.nodes, tops.front())));
        if (!topIsRoot) model.nodes.push_back({.name = std::string{rootName}});
        for (const int top : tops) AddNode(top, topIsRoot ? -1 : 0, 0);

        // Must wait until all nodes are placed, since a mesh may come before its bones in the
        // walk.
        for (Model::Node& node : model.nodes) {
            for (int& bone : node.bones) {
                bone = Item(placeOf, bone);
                Require(bone >= 0, "a bone is not in the scene");
            }
        }
        // The model is moved out, so a reader can be read only once.
        return std::move(model);
    }

private:
    static bool HasNoPose(const Model::Node& node) {
        return node.position == Vec3{} && node.rotation == Quat{} && node.scale == Vec3{1};
    }

    static Model::Node ReadPose(const tinygltf::Node& source) {
        const Vec4 turn = Numbers(source.rotation, {0, 0, 0, 1});
        Model::Node node{.name = source.name,
                         .position = Vec3{Numbers(source.translation, {})} * Mirror,
                         .rotation = glm::normalize(Quat{turn.w, turn.x, -turn.y, -turn.z}),
                         .scale = Numbers(source.scale, Vec4{1})};
        // A full matrix replaces the separate translation, rotation and scale.
        if (source.matrix.size() == 16) {
            const Mat4 matrix = Mirrored(Mat4{glm::make_mat4(source.matrix.data())});
            node.position = matrix[3];
            node.rotation = LookRotation(matrix[2], matrix[1]);
            // With the rotation taken off, the scale is left on the diagonal. The rotation comes
            // from the z and y axes alone, so a matrix that flips x shows up as a negative x
            // scale. Skew is dropped.
            const Mat4 unturned = glm::mat4_cast(glm::inverse(node.rotation)) * matrix;
            node.scale = {unturned[0].x, unturned[1].y, unturned[2].z};
        }
        return node;
    }

    void AddNode(int index, int parent, int depth) {
        const tinygltf::Node& source = Item(file.nodes, index);
        // A node that already has a place was reached twice, through a second parent or a cycle.
        Require(placeOf[index] < 0 && depth < MaxDepth, "the nodes do not form a tree");
        // The index that the node gets when it is pushed below; nothing in between may add to
        // `model.nodes`.
        placeOf[index] = static_cast<int>(model.nodes.size());

        Model::Node node = ReadPose(source);
        node.parent = parent;
        if (source.mesh >= 0) {
            const tinygltf::Mesh& mesh = Item(file.meshes, source.mesh);
            // Bind poses are stored in the mesh, so the same mesh under another skin needs its own
            // copy. Nodes with the same pair share one.
            MeshPtr& shared = meshes[{source.mesh, source.skin}];
            if (!shared) shared = ReadMesh(mesh, source.skin);
            node.mesh = shared;
            for (const tinygltf::Primitive& slot : mesh.primitives) {
                // One material for each primitive, in the order in which ReadMesh makes the slots.
                node.materials.push_back(slot.material < 0 ? Material::Lit() : Item(materials, slot.material));
            }
            // Still the file's node indices here; Read translates them at the end.
            if (source.skin >= 0) node.bones = Item(file.skins, source.skin).joints;
        }
        model.nodes.push_back(std::move(node));
        // Children follow their parent in the list, so `parent` is always smaller than a node's
        // own index.
        for (const int child : source.children) AddNode(child, placeOf[index], depth + 1);
    }

    MaterialPtr ReadMaterial(const tinygltf::Material& source) const {
        const auto& surface = source.pbrMetallicRoughness;
        // The file gives roughness and Lit is passed its complement: 0.3 becomes 0.7.
        MaterialPtr material =
            Material::Lit(ToSrgb(Numbers(surface.baseColorFactor, Vec4{1})),
                          1 - static_cast<float>(surface.roughnessFactor), static_cast<float>(surface.metallicFactor));
        material->name = source.name;
        material->emission = ReadEmission(source);
        material->doubleSided = source.doubleSided;
        // MASK and BLEND alike become alpha blending.
        if (source.alphaMode != "OPAQUE") material->blend = Blend::Alpha;
        if (surface.baseColorTexture.index >= 0) {
            // The material names a texture, and the texture names the picture.
            material->texture = Item(pictures, Item(file.textures, surface.baseColorTexture.index).source);
        }
        return material;
    }

    static Color ReadEmission(const tinygltf::Material& source) {
        const Vec3 linear = Numbers(source.emissiveFactor, {});
        const float peak = std::max({linear.r, linear.g, linear.b});
        // Black has no hue, and dividing by its peak would give no usable number.
        if (!(peak > 0)) return Color::Black;

        float strength = 1;
        const auto extension = source.extensions.find("KHR_materials_emissive_strength");
        if (extension != source.extensions.end() && extension->second.Has("emissiveStrength")) {
            strength = static_cast<float>(extension->second.Get("emissiveStrength").GetNumberAsDouble());
        }
        // Keeps hue and strength apart, the form that EmissionToLinear takes. A factor of (0.5,
        // 0.25, 0) with strength 4 has the linear hue (1, 0.5, 0), about (1, 0.735, 0) in sRGB,
        // and is shaded by 0.5 * 4 = 2.
        return ToSrgb({linear / peak, 1}).Shaded(peak * strength);
    }

    MeshPtr ReadMesh(const tinygltf::Mesh& source, int skin) {
        MeshData data;
        for (const tinygltf::Primitive& slot : source.primitives) {
            // The first slot's start is not recorded, so a mesh of three primitives stores two
            // starts.
            if (&slot != &source.primitives.front()) data.slotStarts.push_back(static_cast<int>(data.triangles.size()));
            AddSlot(slot, skin >= 0, data);
        }
        if (skin >= 0) {
            const tinygltf::Skin& rig = Item(file.skins, skin);
            // Identity poses stand when the skin gives no matrices.
            data.bindPoses.assign(rig.joints.size(), Mat4{1});
            if (rig.inverseBindMatrices >= 0) {
                const std::vector<Vec4> columns = Elements(rig.inverseBindMatrices);
                // Each matrix comes as four columns, so 20 joints need 80 elements.
                Require(columns.size() >= 4 * rig.joints.size(), "bind poses are missing");
                for (std::size_t i = 0; i < rig.joints.size(); ++i) {
                    const Vec4* column = &columns[4 * i];
                    data.bindPoses[i] = Mirrored({column[0], column[1], column[2], column[3]});
                }
            }
        }
        return Mesh::Create(source.name, std::move(data));
    }

    void AddSlot(const tinygltf::Primitive& slot, bool skinned, MeshData& data) {
        Require(slot.mode == TINYGLTF_MODE_TRIANGLES, "only triangles are supported");
        const auto has = [&](const char* name) { return slot.attributes.contains(name); };
        Require(has("POSITION"), "a mesh has no positions");

        // All slots share one vertex list; this slot's indices count from here.
        const int first = static_cast<int>(data.positions.size());
        for (const Vec4& position : Elements(slot.attributes.at("POSITION"))) data.AddVertex(Vec3{position} * Mirror);
        const int count = static_cast<int>(data.positions.size()) - first;
        const auto attribute = [&](const char* name, Vec4 absent) {
            // An absent attribute is filled with its default for each vertex, which keeps the
            // lists parallel.
            auto values = has(name) ? Elements(slot.attributes.at(name)) : std::vector<Vec4>(count, absent);
            Require(std::ssize(values) == count, "vertex lists differ in length");
            return values;
        };

        // One slot without normals has them computed for the whole mesh.
        if (has("NORMAL") && std::ssize(data.normals) == first) {
            for (const Vec4& normal : attribute("NORMAL", {})) data.normals.push_back(Vec3{normal} * Mirror);
        } else {
            // Later slots then fail the size test as well: after three vertices without normals,
            // `first` is 3 but the list holds 0.
            data.normals.clear();
        }
        // Turns v upside down: 0.25 becomes 0.75.
        for (const Vec4& uv : attribute("TEXCOORD_0", {})) data.uvs.emplace_back(uv.x, 1 - uv.y);
        if (has("COLOR_0") || !data.colors.empty()) {
            // When colours first appear, the vertices of earlier slots become white. Later slots
            // without colours are filled with white too.
            data.colors.resize(first, Color::White);
            for (const Vec4& color : attribute("COLOR_0", Vec4{1})) data.colors.push_back(ToSrgb(color));
        }
        if (skinned) {
            // Without weights a vertex follows its first joint alone.
            const std::vector<Vec4> joints = attribute("JOINTS_0", {}), weights = attribute("WEIGHTS_0", {1, 0, 0, 0});
            for (int i = 0; i < count; ++i) {
                const Vec4 bone = joints[i], share = weights[i];
                data.boneWeights.push_back({{ToIndex(bone.x), ToIndex(bone.y), ToIndex(bone.z), ToIndex(bone.w)},
                                            {share.x, share.y, share.z, share.w}});
            }
        }
        AddTriangles(slot.indices, first, count, data);
    }

    void AddTriangles(int accessor, int firstVertex, int vertexCount, MeshData& data) {
        const std::vector<Vec4> indices = accessor >= 0 ? Elements(accessor) : std::vector<Vec4>{};
        // Without an index list the vertices themselves form the triangles, in order.
        const int count = accessor >= 0 ? static_cast<int>(indices.size()) : vertexCount;
        Require(count % 3 == 0, "a triangle is incomplete");
        const auto corner = [&](int i) {
            const int vertex = accessor >= 0 ? ToIndex(indices[i].x) : i;
            // Checked against this slot's own vertices, before the offset is added, so that it
            // cannot reach into another slot.
            Require(vertex < vertexCount, "an index is out of range");
            return firstVertex + vertex;
        };
        // A mirror turns triangles inside out.
        for (int i = 0; i < count; i += 3) data.AddTriangle(corner(i), corner(i + 2), corner(i + 1));
    }

    std::string_view View(int index) const {
        const tinygltf::BufferView& view = Item(file.bufferViews, index);
        const std::vector<unsigned char>& buffer = Item(file.buffers, view.buffer).data;
        // Subtracting after the first test avoids a sum of offset and length that could wrap
        // round.
        Require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset,
                "data lies outside its buffer");
        return {reinterpret_cast<const char*>(buffer.data()) + view.byteOffset, view.byteLength};
    }

    /// Missing components are (0, 0, 0, 1); a matrix comes as its four columns.
    std::vector<Vec4> Elements(int index) {
        const tinygltf::Accessor& accessor = Item(file.accessors, index);
        Require(!accessor.sparse.isSparse, "sparse data is not supported");
        // `elementsRead` never exceeds the limit, so the subtraction cannot wrap. The count is
        // checked before any memory is taken for it.
        Require(accessor.count <= MaxElements - elementsRead, "it has too many vertices");
        elementsRead += accessor.count;
        // Leaves early also because `count - 1` below would wrap at zero.
        if (accessor.count == 0) return {};

        const std::string_view view = View(accessor.bufferView);
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int components = tinygltf::GetNumComponentsInType(accessor.type);
        // The plain index is fine here because View has just checked it.
        const int stride = accessor.ByteStride(file.bufferViews[accessor.bufferView]);
        // The last element needs only its own bytes, not a whole stride: three positions of 12
        // bytes at stride 16 need 2 * 16 + 12 = 44.
        Require(size > 0 && components > 0 && stride > 0 && accessor.byteOffset <= view.size() &&
                    (accessor.count - 1) * stride + static_cast<std::size_t>(components) * size <=
                        view.size() - accessor.byteOffset,
                "data lies outside its buffer");

        const auto* bytes = reinterpret_cast<const unsigned char*>(view.data()) + accessor.byteOffset;
        std::vector<Vec4> elements;
        for (std::size_t i = 0; i < accessor.count; ++i) {
            for (int k = 0; k < components; ++k) {
                // Starts a new Vec4 every four components, so 16 make four columns and a
                // three-part position keeps w = 1.
                if (k % 4 == 0) elements.emplace_back(0, 0, 0, 1);
                const float number = ReadComponent(bytes + i * stride + static_cast<std::size_t>(k) * size, accessor);
                Require(std::isfinite(number), "a number is not finite");
                elements.back()[k % 4] = number;
            }
        }
        return elements;
    }

    // Must stay declared before `placeOf`, whose initializer reads the number of nodes from it.
    tinygltf::Model file;
    std::vector<int> placeOf;  ///< From the file's node indices to the model's.
    std::vector<TexturePtr> pictures;
    std::vector<MaterialPtr> materials;
    std::map<std::pair<int, int>, MeshPtr> meshes;  ///< By mesh and skin.
    std::size_t elementsRead = 0;
    Model model;
};

}  // namespace

Model ReadGltf(std::string_view rootName, std::string_view bytes) {
    return GltfReader{bytes}.Read(rootName);
}

}  // namespace ludo
