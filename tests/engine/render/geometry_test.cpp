/*
 * Checks the numbers behind what is drawn: mesh winding, normals and bounds, refusal of
 * inconsistent mesh data, skinning, and particle motion. Most tests build a mesh or a particle
 * system and inspect its data without drawing, while particles are advanced by stepping the scene.
 * The skinning test draws as well, because the picture and the baked mesh must agree.
 */
#include "engine/render/particle_system.h"
#include "engine/render/stage.h"

namespace ludo {
namespace {

using Geometry = SceneTest;

TEST_F(Geometry, PrimitivesHaveTheirSizesAndFaceOutward) {
    const std::pair<MeshPtr, Vec3> cases[] = {{Primitives::Cube(), {1, 1, 1}},
                                              {Primitives::Sphere(), {1, 1, 1}},
                                              {Primitives::Cylinder(), {1, 2, 1}},
                                              {Primitives::Quad(), {1, 1, 0}}};
    for (const auto& [mesh, size] : cases) {
        SCOPED_TRACE(mesh->Name());
        EXPECT_THAT(mesh->LocalBounds().min, IsAt(-size / 2.f));
        EXPECT_THAT(mesh->LocalBounds().max, IsAt(size / 2.f));
        const MeshData& data = mesh->Data();
        for (std::size_t i = 0; i < data.triangles.size(); i += 3) {
            const auto corner = [&](int k) { return data.positions[data.triangles[i + k]]; };
            const Vec3 front = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
            EXPECT_GT(glm::dot(front, data.normals[data.triangles[i]]), 0);
            // The solids are centred on the origin, so a corner's position points outward and can
            // stand in for the outward direction. The quad has no inside, so its front is compared
            // with the direction it must face.
            EXPECT_GT(glm::dot(front, size.z > 0 ? corner(0) : Axis::Back), 0);
        }
    }
}

TEST_F(Geometry, NormalsSurviveDegenerateTrianglesAndBoundsIncludeUnusedVertices) {
    // The first triangle's cross product is about 1e-6 long, which must still normalise to a full
    // normal. Vertex 3 belongs just to a triangle without area, and vertex 4 to none, though it
    // still stretches the bounds to 4.
    const MeshPtr mesh =
        Mesh::Create("tiny", {{{0, 0, 0}, {0, 1e-3f, 0}, {1e-3f, 0, 0}, {0, 0, 0}, {4, 4, 4}}, {0, 1, 2, 0, 3, 3}});
    EXPECT_THAT(mesh->Data().normals[0], IsAt(Axis::Back));
    EXPECT_FLOAT_EQ(Length(mesh->Data().normals[3]), 1);

    MeshRenderer& renderer = AddMesh("", nullptr, mesh, nullptr);
    renderer.SetEnabled(false);
    renderer.Owner().SetPosition({1, 0, 0}).SetLocalScale(2);
    // The far corner at 4 is doubled by the scale, and the position adds 1 on x: 4 * 2 + 1 = 9.
    // Disabling the renderer does not take its bounds away.
    EXPECT_THAT(renderer.WorldBounds().max, IsAt(Vec3{9, 8, 8}));
}

TEST_F(Geometry, ListsThatDoNotAddUpGiveAWarningAndAnEmptyMesh) {
    const std::vector<Vec3> three(3);
    // The faults are an index past the last vertex, a negative one, an incomplete triangle, one uv
    // for three vertices, and a slot that starts past the last index.
    const MeshData cases[] = {{three, {0, 1, 3}},
                              {three, {0, 1, -1}},
                              {three, {0, 1}},
                              {.positions = three, .triangles = {0, 1, 2}, .uvs = {{0, 0}}},
                              {.positions = three, .triangles = {0, 1, 2}, .slotStarts = {6}}};
    for (const MeshData& data : cases) EXPECT_TRUE(Mesh::Create("bad", data)->Triangles(0).empty());
    EXPECT_EQ(log.Warnings().size(), std::size(cases));
}

TEST_F(Stage, ASkinFollowsItsBonesInThePictureAndInItsBake) {
    Object& card = Object::Create("card").SetPosition({-2, 0, 0});
    Object& root = card.AddChild("root");
    Object& tip = root.AddChild("tip").SetLocalPosition({0.5f, 0, 0});
    MeshData data = Primitives::Quad()->Data();
    // The comparison serves as the bone index: left vertices get 0 for the root, right ones 1 for
    // the tip. The bind poses and the bones list have to keep that same order.
    for (const Vec3& position : data.positions) data.boneWeights.push_back({{position.x > 0}, {1}});
    for (const Object* bone : {&root, &tip}) data.bindPoses.push_back(bone->WorldToLocal() * card.LocalToWorld());
    auto& skin = card.Add<SkinnedMeshRenderer>(Mesh::Create("card", data), Material::Unlit(Red));
    skin.bones = {root, tip};
    Draw();
    EXPECT_THAT(At(0, 0), Shows(Color::Black));

    // At rest the card ended at x -1.5, short of the origin. Moving the tip from -1.5 to 1 carries
    // the right edge along by 2.5, to x 1 in the world and 0.5 + 2.5 = 3 in the card's own space.
    tip.SetPosition({1, 0, 0});
    Draw();
    EXPECT_THAT(At(0, 0), Shows(Red));
    EXPECT_THAT(skin.Bake().positions[0], IsAt(Vec3{-0.5f, -0.5f, 0}));
    EXPECT_THAT(skin.Bake().positions[2], IsAt(Vec3{3, 0.5f, 0}));
}

TEST_F(Geometry, ParticlesFallDieAndFillUpWithoutEverBeingDrawn) {
    auto& puffs = Object::Create("puffs").Add<ParticleSystem>();
    puffs.maxParticles = 2;
    puffs.gravity = 0.5f;
    // The third particle finds the system full and is dropped. The first dies after a quarter of a
    // second, which leaves one.
    for (const float lifetime : {0.25f, 2.f, 2.f}) puffs.Emit({.velocity = Axis::Right, .lifetime = lifetime});
    for (int frame = 0; frame < 60; ++frame) Scene::Step();
    ASSERT_EQ(puffs.LiveCount(), 1);
    EXPECT_NEAR(puffs.Particles()[0].position.x, 1, 1e-3f);
    // Half of 9.81 over one second gives 0.5 * 4.9 = 2.45 downward; the tolerance leaves room for
    // the error of stepping.
    EXPECT_NEAR(puffs.Particles()[0].position.y, -2.45f, 0.06f);
}

TEST_F(Geometry, ATrailIsLaidEvenlyForOneCycleAndStaysInTheWorld) {
    Object& plane = Object::Create("plane");
    auto& trail = plane.Add<ParticleSystem>();
    trail.rate = 16;
    trail.startLifetime = 5;
    trail.Play();
    // The plane covers 4 units per step while 4 particles are due, so they must be spread along
    // the way, one per unit, and not heaped where a step ends. Emission stops after 16 while the
    // plane flies on to 32, and those already laid stay put.
    for (int frame = 1; frame <= 8; ++frame) {
        plane.SetPosition({frame * 4, 0, 0});
        Scene::Step(0.25);
    }
    EXPECT_FALSE(trail.Playing());
    ASSERT_EQ(trail.LiveCount(), 16);
    for (int i = 0; i < 16; ++i) EXPECT_THAT(trail.Particles()[i].position, IsAt(Vec3{i + 1, 0, 0}));
}

}  // namespace
}  // namespace ludo
