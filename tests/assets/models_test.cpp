/*
 * Measures models against expected numbers: size, weight, material slots, and where parts and
 * marks sit. `Placed` loads a model, instantiates it at the origin and flattens the wanted meshes
 * into world-space triangles once, at construction. Tests then measure those triangles through its
 * box, its slots or a cast ray, or look parts up by name under its root. The triangles do not
 * follow a part that is moved later, so the chest lid test asks the lid's renderer for bounds
 * instead.
 */
#include <gmock/gmock.h>

#include "engine/render/model.h"

namespace ludo {
namespace {

using Names = std::vector<std::string>;

/// A triangle in its model's space.
struct Triangle {
    Vec3 a, b, c;
    std::string slot;
    Color color;
};

/// A model resource, instantiated at the origin. The line drawn round a piece is no part of its surface, and its
/// lighter copies stand in for it: `only` names the one object whose surface is wanted instead.
class Placed {
public:
    explicit Placed(const std::string& name, std::string_view only = {}) {
        const ModelPtr model = Model::Load(name);
        if (!model) throw std::runtime_error(name + " does not load");
        root = model->Instantiate();
        for (const MeshRenderer* renderer : root->AllInChildren<MeshRenderer>()) {
            const std::string& part = renderer->Owner().Name();
            const bool lighter = part == "Far" || part == "Distant";
            // Without `only`, this takes what is neither "Contour", "Far" nor "Distant". With it,
            // the name must match exactly, so "Far" picks out a copy that is otherwise left out.
            if (only.empty() ? part != "Contour" && !lighter : part == only) Collect(*renderer);
        }
    }

    Bounds Box() const {
        // The box grows from a real corner, since starting at zero would pull the origin into it.
        // With no triangles, as after a misspelt `only`, `at` throws rather than give a false box.
        Bounds box{triangles.at(0).a, triangles.at(0).a};
        for (const Triangle& t : triangles) {
            for (const Vec3& corner : {t.a, t.b, t.c}) box.Include(corner);
        }
        return box;
    }

    std::set<std::string> Slots() const {
        std::set<std::string> slots;
        for (const Triangle& t : triangles) slots.insert(t.slot);
        return slots;
    }

    struct Hit {
        // Stays infinite on a miss, with an empty slot name, so a miss matches no expected slot or
        // height.
        float distance = std::numeric_limits<float>::infinity();
        std::string slot;
        Color color;
    };

    /// The nearest surface that faces the ray, as a camera would see it.
    Hit Cast(const Ray& ray) const {
        Hit nearest;
        for (const Triangle& t : triangles) {
            const Vec3 normal = Normalized(glm::cross(t.b - t.a, t.c - t.a));
            // Corners run counter-clockwise seen from outside, so a negative product means that
            // the surface faces the ray. Surfaces seen from behind are passed through.
            const auto distance = glm::dot(normal, ray.direction) < 0 ? ray.HitPlane(t.a, normal) : std::nullopt;
            if (!distance || *distance >= nearest.distance) continue;
            const auto within = [&](Vec3 from, Vec3 to) {
                // Positive when the hit lies on the inner side of the edge. The small negative
                // allowance keeps a ray on an edge shared by two triangles from slipping between
                // them.
                return glm::dot(glm::cross(to - from, ray.At(*distance) - from), normal) >= -1e-7f;
            };
            if (within(t.a, t.b) && within(t.b, t.c) && within(t.c, t.a)) nearest = {*distance, t.slot, t.color};
        }
        return nearest;
    }

    OwnedObject root;
    std::vector<Triangle> triangles;

private:
    void Collect(const MeshRenderer& renderer) {
        const Mesh& mesh = *renderer.mesh;
        const std::vector<Color>& colors = mesh.Data().colors;
        const auto point = [&](int index) { return renderer.Owner().PointToWorld(mesh.Data().positions[index]); };
        for (int slot = 0; slot < mesh.SlotCount(); ++slot) {
            const auto indices = mesh.Triangles(slot);
            for (std::size_t i = 0; i < indices.size(); i += 3) {
                // One colour stands for the whole triangle: its first corner's, or white where the
                // mesh has no vertex colours.
                triangles.push_back({point(indices[i]), point(indices[i + 1]), point(indices[i + 2]),
                                     renderer.SharedMaterial(slot)->name,
                                     colors.empty() ? Color::White : colors[indices[i]]});
            }
        }
    }
};

TEST(Models, HaveTheSizesSlotsAndWeightThatTheCodeExpects) {
    struct Case {
        std::string name;
        // Counts all renderers found, contour and lighter copies included, while the triangle
        // limit covers just the surface that `Placed` collects.
        std::size_t meshes;
        std::size_t maxTriangles;
        Vec3 size;
        Names paintedSlots;
    };
    const Case cases[] = {
        {"DuviduZazud/Pilots/Hamster", 5, 4000, {2.27f, 2, 2.05f}, {}},
        {"DuviduZazud/Pilots/Rabbit", 5, 4000, {2.27f, 2, 2.25f}, {}},
        {"DuviduZazud/Pilots/Fox", 5, 4000, {2.27f, 2, 2.1f}, {}},
        {"DuviduZazud/Pilots/Frog", 5, 4000, {2.27f, 2, 2}, {}},
        {"DuviduZazud/CartoonPlane", 2, 2000, {2.27f, 1.2f, 2}, {}},
        {"DuviduZazud/Gold/GoldenDie", 1, 5000, {1, 1, 1}, {}},
        {"DuviduZazud/Missile", 1, 2000, {0.56f, 0.56f, 1.3f}, {}},
        {"DuviduZazud/StarDrop/CloudUFO", 1, 5000, {1.2f, 0.77f, 1.2f}, {"Ion", "Core", "Auric", "Bubble"}},
        {"DuviduZazud/StarDrop/StarChest", 2, 5000, {1.2f, 0.97f, 0.97f}, {"Shell0", "Auric", "Midnight", "Treasure"}},
        {"DuviduZazud/ClassicWarm/WarmBoard", 102, 22000, {7.81f, 0.3f, 7.81f}, {}},
        {"India/RoyalElephant",
         4,
         4000,
         {1.6f, 1.7f, 1.85f},
         {"PawnTeam", "PawnEar", "PawnIvory", "PawnEye", "PawnNavy", "PawnSun"}},
        {"India/LotusFrame",
         1,
         30000,
         {13.08f, 1.42f, 13.08f},
         {"Yellow", "Blue", "Red", "Green", "Gold", "Sun", "Moon", "Ruby", "Bronze", "Honey"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Placed model{c.name};
        EXPECT_EQ(model.root->AllInChildren<MeshRenderer>().size(), c.meshes);
        EXPECT_LE(model.triangles.size(), c.maxTriangles);
        // Further slots are allowed, and an empty list asks nothing. A slot without triangles is
        // not among those found.
        EXPECT_THAT(model.Slots(), testing::IsSupersetOf(c.paintedSlots));
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(model.Box().Size()[axis], c.size[axis], 0.1) << axis;
        EXPECT_NEAR(model.Box().Center().x, 0, 0.02);
    }
}

TEST(Models, PilotsCarryTheirPropellerAheadAndTheirFlameBehind) {
    for (const std::string name : {"Hamster", "Rabbit", "Fox", "Frog"}) {
        SCOPED_TRACE(name);
        const Placed pilot{"DuviduZazud/Pilots/" + name};
        const Object* propeller = pilot.root->Find(name + "_Prop");
        const Object* flame = pilot.root->Find(name + "_FX");
        ASSERT_TRUE(propeller && flame);
        // A pilot is authored with its nose along +y, standing on z = 0.
        EXPECT_GT(propeller->Position().y, 0.8f);
        EXPECT_LT(flame->Position().y, -0.8f);
        EXPECT_LT(Angle(propeller->Forward(), Axis::Up), 1);
        EXPECT_LT(Angle(flame->Forward(), Axis::Up), 1);
        EXPECT_NEAR(pilot.Box().min.z, 0, 0.02);
    }
}

TEST(Models, PilotsWingsWearTheirSeatsColour) {
    const std::pair<std::string, Color> seats[] = {{"Hamster", {0.98f, 0.84f, 0.1f}},
                                                   {"Rabbit", {0.16f, 0.55f, 0.96f}},
                                                   {"Fox", {0.9f, 0.12f, 0.1f}},
                                                   {"Frog", {0.08f, 0.7f, 0.22f}}};
    for (const auto& [name, color] : seats) {
        const Placed pilot{"DuviduZazud/Pilots/" + name};
        // The pilots are 2.27 wide, so their tips lie at about 1.135, just beyond these rays,
        // which travel along -z from z = 3.
        for (const float wingTip : {-1.02f, 1.02f}) {
            const Color off = pilot.Cast({{wingTip, 0.17f, 3}, Axis::Back}).color - color;
            // Alpha is left out. Being 0.06 off in all three channels gives about 0.104 and
            // passes; 0.07 gives about 0.121 and fails.
            EXPECT_LT(Length(Vec3{off.r, off.g, off.b}), 0.12f) << name;
        }
    }
}

TEST(Models, LighterCopiesOfPiecesKeepTheirSizeAndPaintWithFarFewerTriangles) {
    // Each copy is lighter than the mesh before it: the full one, then "Far", then "Distant".
    const std::tuple<std::string, std::string_view, Names> pieces[] = {
        {"DuviduZazud/Pilots/Hamster", "Hamster_Body", {"Far", "Distant"}},
        {"DuviduZazud/Pilots/Rabbit", "Rabbit_Body", {"Far", "Distant"}},
        {"DuviduZazud/Pilots/Fox", "Fox_Body", {"Far", "Distant"}},
        {"DuviduZazud/Pilots/Frog", "Frog_Body", {"Far", "Distant"}},
        {"India/RoyalElephant", "RoyalElephant", {"Far", "Distant"}},
        {"DuviduZazud/CartoonPlane", "CartoonPlane", {"Far"}}};
    const auto slotNames = [](const Model::Node& of) {
        Names names;
        for (const MaterialPtr& material : of.materials) names.push_back(material->name);
        return names;
    };
    for (const auto& [name, body, copies] : pieces) {
        // Naming the body keeps the model's other parts out of the count, so a copy is compared
        // with the one mesh it replaces.
        const Placed full{name, body};
        const ModelPtr model = Model::Load(name);
        std::size_t heavier = full.triangles.size();
        for (const std::string& copy : copies) {
            SCOPED_TRACE(name + " " + copy);
            const Placed lighter{name, copy};
            // Multiplying before the whole-number division loses less: 1000 triangles give 666, so
            // a copy may have at most 665.
            EXPECT_LT(lighter.triangles.size(), full.triangles.size() * 2 / 3);
            EXPECT_LT(lighter.triangles.size(), heavier);
            heavier = lighter.triangles.size();
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_NEAR(lighter.Box().min[axis], full.Box().min[axis], 0.04) << axis;
                EXPECT_NEAR(lighter.Box().max[axis], full.Box().max[axis], 0.04) << axis;
            }

            // The game gives the copy the materials of the full mesh, slot by slot.
            const auto node = std::ranges::find(model->nodes, copy, &Model::Node::name);
            ASSERT_NE(node, model->nodes.end());
            // Compares order and count as well as names, because two swapped slots would paint the
            // copy wrongly.
            EXPECT_EQ(slotNames(*node), slotNames(*model->FirstMeshNode()));
        }
    }
}

TEST(Models, GoldenDieShowsEachFaceOnItsAxisAfterAHalfTurn) {
    const Placed die{"DuviduZazud/Gold/GoldenDie"};
    const Vec3 faceAxes[] = {Axis::Up, Axis::Right, Axis::Forward, Axis::Back, Axis::Left, Axis::Down};
    for (int face = 1; face <= 6; ++face) {
        // The ray must look into the face from outside, so the axis is turned half round the
        // vertical and then negated. Face 2 belongs on the right after the turn: its axis becomes
        // left, and negated gives a ray travelling right, which meets the untouched model's left
        // side. Face 1 lies on the turning axis and is simply seen from above.
        const Quat towardsFace = LookRotation(Euler(0, 180, 0) * -faceAxes[face - 1]);
        int pips = 0;
        // Nine rays on a 3 by 3 grid start one unit from the centre, outside the die's half width
        // of 0.5. Those that meet enamel add one, so face 5 needs exactly five.
        for (const float u : {-0.23f, 0.f, 0.23f}) {
            for (const float v : {-0.23f, 0.f, 0.23f}) {
                pips += die.Cast({towardsFace * Vec3{u, v, -1}, towardsFace * Axis::Forward}).slot == "Enamel";
            }
        }
        EXPECT_EQ(pips, face);
    }
}

TEST(Models, ChestLidSwingsUpAndBackOffTheTreasure) {
    const Placed chest{"DuviduZazud/StarDrop/StarChest"};
    Object* lid = chest.root->Find("Lid");
    ASSERT_TRUE(lid);
    const Bounds closed = lid->Get<MeshRenderer>()->WorldBounds();
    lid->SetLocalRotation(Euler(-108, 0, 0));
    const Bounds open = lid->Get<MeshRenderer>()->WorldBounds();
    EXPECT_NEAR(closed.Center().z, 0, 0.02);
    EXPECT_GT(open.max.y, closed.max.y + 0.2f);
    // Even the lid's foremost point must end up behind z = -0.3, clear of the middle that the
    // closed lid was centred on.
    EXPECT_LT(open.max.z, -0.3f);
}

TEST(Models, PalaceFrameCarriesItsMarksUnderThePiecesFeet) {
    constexpr float Pitch = 0.78f;
    const Placed frame{"India/LotusFrame"};
    struct Case {
        const char* what;
        float column, row;
        const char* slot;
        float top;
    };
    const Case cases[] = {
        {"yellow's start", 13, 8, "Sun", 0.734f},
        {"blue's start", 1, 6, "Sun", 0.734f},
        {"safe cell 8", 6, 2, "Sun", 0.734f},
        {"safe cell 34", 8, 12, "Sun", 0.734f},
        {"yellow's gate", 13.85f, 7, "Yellow", 0.764f},
        {"green's gate", 7, 0.15f, "Green", 0.764f},
        {"blue's home", 6.25f, 7, "Blue", 0.769f},
        {"red's home", 7, 7.75f, "Red", 0.769f},
        {"yellow's yard", 8.75f, 12.2f, "Yellow", 0.53f},
        {"blue's yard", 5.25f, 1.8f, "Blue", 0.53f},
        {"red's yard", 5.25f, 12.2f, "Red", 0.53f},
        {"green's yard", 8.75f, 1.8f, "Green", 0.53f},
        {"under a dock", 10.1f, 9.58f, "Night", 0.55f},
        {"under a plain tile", 14, 8, "Night", 0.46f},
    };
    for (const Case& c : cases) {
        // Cell (7, 7) is the model's centre and rows grow towards -z. Yellow's start at (13, 8)
        // gives x = 6 * 0.78 = 4.68 and z = -0.78; from height 2 the ray should travel 1.266 to
        // reach the top at 0.734.
        const auto hit = frame.Cast({{(c.column - 7) * Pitch, 2, (7 - c.row) * Pitch}, Axis::Down});
        EXPECT_EQ(hit.slot, c.slot) << c.what;
        EXPECT_NEAR(2 - hit.distance, c.top, 0.012) << c.what;
    }
}

}  // namespace
}  // namespace ludo
