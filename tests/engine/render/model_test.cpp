/*
 * Decodes small binary glTF models built in memory and checks the objects, meshes and materials
 * that come out. File assembles a valid model from the description and can swap one piece of its
 * JSON, so a test can spoil a single detail while the surrounding lengths stay right. A last test
 * loads the models and shaders in the resource folder and draws them, expecting no warning.
 */
#include "engine/render/model.h"

#include "engine/platform/resources.h"
#include "engine/render/stage.h"

namespace ludo {
namespace {

using testing::ElementsAre;
using Models = SceneTest;

/// A "Box" at x 1, with a "Lid" that is turned a quarter about y and has two slots of one triangle each.
constexpr std::string_view Description = R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0]}],
"nodes":[{"name":"Box","translation":[1,0,0],"children":[1]},
         {"name":"Lid","mesh":0,"rotation":[0,0.70710678,0,0.70710678]}],
"meshes":[{"primitives":[{"attributes":{"POSITION":0},"material":1},{"attributes":{"POSITION":0},"indices":1,"material":0}]}],
"materials":[{"name":"Ion","pbrMetallicRoughness":{"baseColorFactor":[0.5,0,1,1],"roughnessFactor":0.25}},{"name":"Core"}],
"accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},
             {"bufferView":1,"componentType":5121,"count":3,"type":"SCALAR"}],
"bufferViews":[{"buffer":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":3}],
"buffers":[{"byteLength":40}]})";

/// The file, with `from` in its description replaced by `to`.
std::string File(std::string_view from = "", std::string_view to = "") {
    std::string json{Description};
    // Only the first match is replaced. If the text to replace is not found, the call throws, so a
    // test whose pattern no longer fits the description cannot pass unnoticed.
    json.replace(json.find(from), from.size(), to);
    // Chunks in the container must have a length divisible by four, and JSON is padded with
    // spaces: 5 bytes become 8, while 8 stay 8.
    json.resize((json.size() + 3) / 4 * 4, ' ');

    const float corners[] = {0, 0, 0, 2, 0, 0, 0, 1, 0};
    // Three corners take 36 bytes. The index view then reads the bytes 0, 1 and 2, and the final 3
    // is filler that brings the chunk to 40.
    const std::string data = std::string{reinterpret_cast<const char*>(corners), sizeof corners} + '\0' + "\1\2\3";
    const auto word = [](std::size_t value) {
        const auto number = static_cast<std::uint32_t>(value);
        // Copies the number in the machine's own byte order, which fits the format's little-endian
        // fields on a little-endian machine.
        return std::string{reinterpret_cast<const char*>(&number), 4};
    };
    // The total counts 12 bytes of file header and two chunk headers of 8 bytes, hence 28. The
    // zero byte completes the four-byte type of the second chunk and has to be appended as a
    // character, since a string literal would end before it.
    return "glTF" + word(2) + word(28 + json.size() + data.size()) + word(json.size()) + "JSON" + json +
           word(data.size()) + "BIN" + '\0' + data;
}

TEST_F(Models, AreMirroredOnceAndKeepTheirNamesAndSlots) {
    const ModelPtr model = Model::Decode("Drops/Chest", File());
    ASSERT_TRUE(model);
    Object& root = model->Instantiate();
    EXPECT_EQ(root.Name(), "Chest");
    const Object* lid = root.Find("Box/Lid");
    ASSERT_TRUE(lid);

    const MeshRenderer& renderer = *lid->Get<MeshRenderer>();
    const MeshData& data = renderer.mesh->Data();
    // In the file that corner lies at (1, 0, -2), and the triangle faces +x.
    EXPECT_THAT(lid->PointToWorld(data.positions[1]), IsAt(Vec3{-1, 0, -2}));
    // Mirroring x turns (1, 0, -2) into (-1, 0, -2) and a face toward +x into one toward -x. Doing
    // it twice, or not at all, would fail both checks.
    EXPECT_THAT(lid->Rotation() * data.normals[0], IsAt(Axis::Left));
    // The first primitive owns vertices 0 to 2, so the second one's indices are moved up by 3. The
    // last two are swapped because mirroring reverses the winding.
    EXPECT_THAT(renderer.mesh->Triangles(1), ElementsAre(3, 5, 4));
    EXPECT_EQ(renderer.materials[0]->name, "Core");
    EXPECT_EQ(renderer.materials[1]->name, "Ion");
    // The file stores colour in linear light, so its 0.5 reads as 0.735 in sRGB. Smoothness is one
    // minus the roughness of 0.25.
    EXPECT_THAT(renderer.materials[1]->color, Shows(Color{0.735f, 0, 1}));
    EXPECT_FLOAT_EQ(renderer.materials[1]->smoothness, 0.75f);

    const Object& copy = CloneVisuals(root, root.Find("Box"));
    EXPECT_EQ(copy.Find("Box/Lid")->Get<MeshRenderer>()->mesh, renderer.mesh);
    EXPECT_EQ(Model::Decode("Chest", File(R"("translation":[1,0,0],)"))->nodes.front().name, "Box");
}

TEST_F(Models, BrokenOrOversizedOnesGiveNoneAndAWarning) {
    // Several cases are about sizes: six corners need 72 bytes of a 36-byte view, and four billion
    // would need a byte count that wraps in 32 bits. An offset of 37 still fits but yields the
    // indices 1, 2 and 3, and there is no vertex 3. A child of 0 makes the box its own child.
    const std::string cases[] = {
        "",
        "not a model, but long enough to hold a header",
        File().substr(0, 200),
        File(R"("scenes":[{"nodes":[0]}],)"),
        File(R"("children":[1])", R"("children":[0])"),
        File(R"("children":[1])", R"("children":[7])"),
        File(R"("mesh":0)", R"("mesh":3)"),
        File(R"("mesh":0)", R"("mesh":0,"skin":0)"),
        File(R"("material":1)", R"("material":9)"),
        File(R"("POSITION":0)", R"("POSITION":5)"),
        File(R"(5126,"count":3)", R"(5126,"count":6)"),
        File(R"(5126,"count":3)", R"(5126,"count":4000000000)"),
        File(R"("byteOffset":36)", R"("byteOffset":37)"),
        File(R"("byteOffset":36)", R"("byteOffset":4000)"),
        File(R"({"byteLength":40})", R"({"byteLength":40,"uri":"../../etc/passwd"})"),
    };
    // The loop variable refers to the array's own element, so the subtraction gives the index of a
    // failing case.
    for (const std::string& bytes : cases) EXPECT_EQ(Model::Decode("bad", bytes), nullptr) << &bytes - cases;
    EXPECT_EQ(log.Warnings().size(), std::size(cases));
}

TEST_F(Stage, EveryShippedModelLoadsAndEveryShippedShaderCompiles) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator{Resources::Folder()}) {
        const std::string name = entry.path().lexically_relative(Resources::Folder()).replace_extension();
        if (entry.path().extension() == ".glb") EXPECT_TRUE(Model::Load(name)) << name;
        // A shader is compiled when something is drawn with it, so each one gets a square and the
        // single Draw below brings out the complaints.
        if (entry.path().extension() == ".glsl") Square({}, Material::FromShader(name));
    }
    Draw();
    EXPECT_THAT(log.Warnings(), testing::IsEmpty());
}

}  // namespace
}  // namespace ludo
