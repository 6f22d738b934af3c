/*
 * Builds the button from turned profiles and repaints it from a mood. The constructor makes the
 * meshes, the lamp and the materials once and keeps handles to what changes later. Show then poses
 * the model against the camera and calls Shine, which writes colours and strengths straight into
 * those shared materials and the lamp. Both compute from constants and the mood alone, so nothing
 * builds up from call to call.
 */
#include "match/golden_button.h"

#include "engine/core/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "look/painting.h"

namespace ludo {
namespace {

constexpr Color RollGold{1, 0.76f, 0.24f};
constexpr float RollScale = 0.11f;
constexpr float HaloFalloff = 2.4f;
constexpr Vec3 CapRest{0, 0.06f, 0};

/// Turns a profile about the y axis. `profile(v)` gives (radius, height) for v in 0..1, and has the inside on its left.
template <class Profile>
MeshPtr Lathe(std::string name, int around, int along, Profile profile) {
    MeshData mesh;
    // One vertex more than there are segments: the last lies where the first does and closes the
    // seam.
    const int row = around + 1;
    for (int i = 0; i <= along; ++i) {
        const Vec2 point = profile(static_cast<float>(i) / static_cast<float>(along));
        for (int j = 0; j <= around; ++j) {
            const float turn = Tau * static_cast<float>(j) / static_cast<float>(around);
            const int corner = mesh.AddVertex({point.x * std::cos(turn), point.y, point.x * std::sin(turn)});
            // The quad reaches into the next row, whose vertices are added later, so the last row
            // and the last column start none. With `around` = 4 a row is 5 long, and corner 0 uses
            // 1, 0, 5 and 6.
            if (i < along && j < around) mesh.AddQuad(corner + 1, corner, corner + row, corner + row + 1);
        }
    }
    return Mesh::Create(std::move(name), std::move(mesh));
}

Vec2 OnCircle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

MaterialPtr Gloss(float smoothness) {
    return Material::Lit(RollGold, smoothness, 0.04f);
}

Object& AddPart(Object& root, std::string name, Vec3 position, Vec3 scale, MeshPtr mesh, MaterialPtr material) {
    MeshRenderer& part = AddMesh(std::move(name), &root, std::move(mesh), std::move(material));
    part.NoShadows();
    return part.Owner().SetLocalPosition(position).SetLocalScale(scale);
}

}  // namespace

MeshPtr GoldenButton::ButtonRing(int major, int minor, float ringRadius, float tube) {
    return Lathe("按钮底", major, minor, [&](float v) { return Vec2{ringRadius, 0} + tube * OnCircle(Tau * v); });
}

MeshPtr GoldenButton::ButtonDome(int lon, int lat) {
    // A quarter turn: the profile runs from (1, 0) at the rim to (0, 1) at the top, where the
    // whole last row meets in one point.
    return Lathe("按钮帽", lon, lat, [](float v) { return OnCircle(Pi / 2 * v); });
}

GoldenButton::GoldenButton(Object& parent)
    : root(parent),
      rollBody(Gloss(0.84f)),
      rollRing(Gloss(0.72f)),
      rollLed(Gloss(0.62f)),
      haloPaint(Material::Transparent(Shapes::Halo(HaloFalloff), Color::Clear, Blend::Sum)) {
    parent.Add<SphereCollider>(0.62f);
    AddPart(parent, "底", {}, {0.92f, 0.72f, 0.92f}, ButtonRing(64, 18, 0.58f, 0.14f), rollRing);
    AddPart(parent, "灯圈", {0, 0.02f, 0}, {0.78f, 0.08f, 0.78f}, ButtonRing(48, 10, 0.52f, 0.045f), rollLed);
    rollCap = AddPart(parent, "帽", CapRest, {0.58f, 0.26f, 0.58f}, ButtonDome(56, 18), rollBody);
    rollHalo = AddPart(parent, "晕", {0, 0.08f, -0.2f}, {1.35f, 1.35f, 1}, Primitives::Quad(), haloPaint);
    rollLamp = parent.AddChild("闪灯").SetLocalPosition({0, 0.2f, 0}).Add<Light>(LightSettings{.intensity = 0});
}

void GoldenButton::Show(const RollButton::Mood& mood, const Camera& camera) {
    const Quat facing = camera.Owner().Rotation();
    // With the camera's rotation on the left, both tilts are relative to the view, and the button
    // shows the same side however the board is turned.
    root->SetRotation(facing * AngleAxis(8, Axis::Up) * AngleAxis(-28, Axis::Right));
    root->SetLocalScale(RollScale * (mood.pop + 0.05f * mood.pulse - 0.08f * mood.dip));
    // After the root's turn, which would otherwise carry the halo along and tilt it away from the
    // camera.
    rollHalo->SetRotation(facing);
    // Measured from the rest position, not the current one, so repeated calls cannot make the cap
    // drift. A full dip of 1 puts it at 0.06 - 0.07 = -0.01.
    rollCap->SetLocalPosition(CapRest + Axis::Down * (0.07f * mood.dip));
    Shine(mood);
}

void GoldenButton::Shine(const RollButton::Mood& mood) {
    const float flash = mood.flash;
    const float pulse = mood.pulse;
    rollBody->color = RollGold.Lightened(0.7f * flash);
    rollBody->emission = RollGold * (2.8f * flash + (mood.ready ? 0.28f : 0.1f) + 0.12f * pulse);
    rollLed->color = RollGold.Lightened(0.25f * flash + 0.12f);
    rollLed->emission = RollGold * (3.4f * flash + (mood.ready ? 0.38f : 0.14f) + 0.12f * pulse);
    rollRing->emission = RollGold * (1.6f * flash + 0.16f + 0.12f * pulse);

    rollLamp->color = RollGold.Lightened(0.65f * flash + 0.15f);
    // Without flash or pulse a faint light remains: 0.2 when ready and 0.05 when not. A flash of 1
    // on a ready button gives 5.6.
    rollLamp->intensity = 5.4f * flash + (mood.ready ? 0.2f : 0.05f) + 0.08f * pulse;
    rollLamp->range = 2.1f * flash + 1.15f;
    haloPaint->color = Color{1, 0.78f, 0.28f, 1} * (0.85f * flash + (mood.ready ? 0.2f : 0.07f) + 0.06f * pulse);
}

}  // namespace ludo
