/*
 * Makes the solid side of a die: Build gives it a box collider and either the golden model or a
 * computed ivory cube with spheres for pips, and EnsureTray boxes in the landing area. The pips
 * are placed by FaceAxis, which DieFlight also uses to turn the rolled face upwards, so the two
 * must agree on which way a face points.
 */
#include "board/effects/die_body.h"

#include <algorithm>

#include "board/effects/die_flight.h"
#include "engine/core/collider.h"
#include "engine/core/scene.h"
#include "engine/render/model.h"
#include "engine/render/primitives.h"

namespace ludo::DieBody {
namespace {

constexpr Color Ivory{0.98f, 0.95f, 0.88f};
constexpr Color PipBlack{0.08f, 0.07f, 0.06f};
constexpr Color PipRed{0.88f, 0.07f, 0.06f};
constexpr float PipSpacing = 0.16f;
constexpr float PipDiameter = 0.15f;
// The pips' centres lie 0.02 inside the faces at 0.5, so with a radius of 0.075 they stand out by
// 0.055.
constexpr float PipDistance = 0.48f;

/// In the face's own two axes.
const std::vector<Vec2>& Pips(int face) {
    static const std::array<std::vector<Vec2>, 6> pips{{
        {{0, 0}},
        {{-1, -1}, {1, 1}},
        {{-1, -1}, {0, 0}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
        {{-1, -1}, {-1, 0}, {-1, 1}, {1, -1}, {1, 0}, {1, 1}},
    }};
    // A face outside 1 to 6 throws; 0 gives -1, which wraps to a huge index.
    return pips.at(face - 1);
}

// Raises the magnitude and puts the sign back, as pow of a negative base with a fractional
// exponent is NaN: -0.25 to the power 0.5 gives -0.5.
float SignedPow(float value, float power) {
    // A cosine that should be 0 is about 1e-8, which a low power would blow up into a visible gap.
    return std::abs(value) < 1e-6f ? 0 : std::copysign(std::pow(std::abs(value), power), value);
}

/// A superellipsoid of edge 1, with `n` steps round and `latitude` steps from pole to pole.
MeshPtr RoundedCube(int n, float roundness, int latitude) {
    MeshData mesh;
    for (int i = 0; i <= latitude; ++i) {
        const float phi = Pi * (static_cast<float>(i) / static_cast<float>(latitude) - 0.5f);
        for (int j = 0; j <= n; ++j) {
            const float theta = Tau * (static_cast<float>(j) / static_cast<float>(n) - 0.5f);
            // A power of 1 gives a sphere, and lower ones push the surface out towards a cube.
            const auto surface = [&](float power) {
                const float ring = SignedPow(std::cos(phi), power);
                return Vec3{ring * SignedPow(std::cos(theta), power), SignedPow(std::sin(phi), power),
                            ring * SignedPow(std::sin(theta), power)};
            };
            mesh.AddVertex(0.5f * surface(roundness));
            // The exact normals, since averaged ones would show the seam and the poles.
            mesh.normals.push_back(Normalized(surface(2 - roundness)));
        }
    }
    for (int i = 0; i < latitude; ++i) {
        for (int j = 0; j < n; ++j) {
            // A ring has n + 1 vertices, the last repeating the first, so with n at 20 the same
            // column of the next ring is 21 further on.
            const int a = i * (n + 1) + j;
            mesh.AddTriangle(a, a + n + 1, a + 1);
            mesh.AddTriangle(a + 1, a + n + 1, a + n + 2);
        }
    }
    return Mesh::Create("Q骰子", std::move(mesh));
}

void AddPips(Object& die) {
    const MaterialPtr black = Material::Lit(PipBlack, 0.18f);
    const MaterialPtr red = Material::Lit(PipRed, 0.22f);
    for (int face = 1; face <= 6; ++face) {
        const Vec3 normal = FaceAxis[face];
        // The helper axis must not be parallel to the normal, or the cross product would be zero;
        // faces that point up or down therefore take Forward.
        const Vec3 u = glm::cross(normal, std::abs(normal.y) > 0.5f ? Axis::Forward : Axis::Up);
        const Vec3 v = glm::cross(normal, u);
        for (const Vec2& spot : Pips(face)) {
            MeshRenderer& pip = AddMesh("点", &die, Primitives::Sphere(), face % 2 == 0 ? red : black);
            pip.castShadows = false;
            pip.Owner()
                .SetLocalPosition(normal * PipDistance + (u * spot.x + v * spot.y) * PipSpacing)
                .SetLocalScale(PipDiameter);
        }
    }
}

}  // namespace

void Build(Object& die, bool useGold) {
    Object& body = die.AddChild("骰身");
    body.Add<BoxCollider>();
    if (const ModelPtr gold = useGold ? Model::Load("DuviduZazud/Gold/GoldenDie") : nullptr) {
        gold->Instantiate(&body).SetLocalRotation(Euler(0, 180, 0));
        return;
    }
    body.Add<MeshRenderer>(RoundedCube(20, 0.32f, 20), Material::Lit(Ivory, 0.28f));
    AddPips(die);
}

void EnsureTray(float deckHeight, float dieSize) {
    if (Object* tray = Scene::Find("棋盘碰撞")) {
        // A whole tray keeps the height and lid of the call that made it, whatever is passed now.
        if (tray->Find("围栏")) return;
        tray->Destroy();
    }

    Object& fence = Object::Create("棋盘碰撞").AddChild("围栏");
    const auto box = [&](Vec3 centre, Vec3 size) {
        fence.AddChild("碰撞").SetPosition(centre + Axis::Up * deckHeight).Add<BoxCollider>(size);
    };
    // Centred 0.06 below the deck and 0.12 thick, so its top is level with the deck.
    box({0, -0.06f, 0}, {5.3f, 0.12f, 5.3f});
    // The lid rises with big dice: a die of 0.4 gets it at 1.15, one of 0.8 at 1.35.
    box({0, std::max(dieSize + 0.55f, 1.15f), 0}, {5.1f, 0.08f, 5.1f});
    for (const float side : {2.55f, -2.55f}) {
        box({0, 1.35f, side}, {5.3f, 2.8f, 0.18f});
        box({side, 1.35f, 0}, {0.18f, 2.8f, 5.3f});
    }
}

}  // namespace ludo::DieBody
