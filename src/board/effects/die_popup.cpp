/*
 * Shows one digit as a stack of four textured quads, and works out its look from a single number,
 * the share of its life that has passed. Wake bakes the textures and builds the layers, so it has
 * to run before Pose, which moves, scales and tints them. Nothing here counts time or ends the
 * popup: the caller steps Pose and destroys the object. LateUpdate only turns the stack to face
 * the main camera.
 */
#include "board/effects/die_popup.h"

#include "board/effects/digit_pictures.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/primitives.h"
#include "look/painting.h"

namespace ludo {
namespace {

constexpr Color SixGlow{1, 0.82f, 0.22f};
constexpr std::array<Color, 6> GlowColors{{
    {1, 0.24f, 0.28f},
    {1, 0.5f, 0.06f},
    {1, 0.84f, 0.12f},
    {0.16f, 0.88f, 0.34f},
    {0.16f, 0.7f, 1},
    {0.64f, 0.3f, 1},
}};

constexpr float HaloFalloff = 2.6f;
constexpr TextureOptions Plain{.mipmaps = false};

/// A blot of night with a soft edge.
const TexturePtr& Backing() {
    constexpr int Side = 64;
    static const TexturePtr blot = Texture::Paint(Side, Side, [](int x, int y) {
        // The radius is 0 in the middle and 1 at the edge of the square. The blot is at its full
        // 0.97 up to 0.6 and gone at 1, so at 0.8 alpha is about half of that.
        const float radius = Length((Vec2{x, y} + 0.5f) / (Side / 2.f) - 1.f);
        return Color{0.02f, 0.03f, 0.12f, 0.97f * SmoothStep(InverseLerp(1, 0.6f, radius))};
    });
    return blot;
}

/// A quick pop to 108 %, then a slow settling.
float Pop(float t) {
    constexpr float Peak = 0.18f;
    // Both branches give 1.08 at the peak, so the scale does not jump there: 0.82 at t = 0, 1.08
    // at 0.18 and 1 at the end.
    return t < Peak ? Lerp(0.82f, 1.08f, SmoothStep(t / Peak)) : Lerp(1.08f, 1, InverseLerp(Peak, 1, t));
}

}  // namespace

Color DiePopup::PickGlow(int face) {
    return face == 6 ? SixGlow : GlowColors[Random::Shared().Below(GlowColors.size())];
}

DiePopup::DiePopup(int face, Color glowColor, Vec3 dieTop, float scale)
    : value(face), glow(glowColor), foot(dieTop), shown(scale) {}

void DiePopup::Wake() {
    const Color fill = Lerp(Color::White, glow, value == 6 ? 0.28f : 0.16f);
    // The digit is pale, and would be lost over the cells.
    MeshRenderer& backing = AddLayer("衬", 0.08f, Backing(), Blend::Alpha, 2990);
    backing.Owner().SetLocalScale(1.9f);
    halo = AddLayer("晕", 0.05f, Shapes::Halo(HaloFalloff), Blend::Sum, 3000);
    bloom = AddLayer("光", 0.01f, Texture::Create(DigitPictures::BakeBloom(value, glow), Plain), Blend::Sum, 3050);
    digit =
        AddLayer("字", -0.02f, Texture::Create(DigitPictures::BakeMask(value, fill, glow), Plain), Blend::Alpha, 3100);
    digit->Owner().SetLocalScale({1.08f, 1.32f, 1});
}

MeshRenderer& DiePopup::AddLayer(std::string name, float z, TexturePtr texture, Blend blend, int queue) {
    // Each layer gets a material of its own, so Pose can tint the shared material without touching
    // another popup.
    const MaterialPtr material = Material::Transparent(std::move(texture), Color::White, blend);
    material->queue = queue;
    MeshRenderer& layer = AddMesh(std::move(name), &Owner(), Primitives::Quad(), material);
    layer.NoShadows();
    // A larger z lies farther from the viewer, and the queue numbers rise as z falls, from the
    // backing to the digit.
    layer.Owner().SetLocalPosition({0, 0, z});
    return layer;
}

void DiePopup::Pose(float t) {
    // Falls from 1 at t = 0 to about 0.09 at t = 1, and drives the tint, brightness and size of
    // the glow together.
    const float flash = std::exp(-2.4f * t);
    // The rise from 0.25 to 0.78 over the foot is done at t = 0.45, and `shown` does not scale it.
    Owner().SetPosition(foot + Axis::Up * (0.25f + 0.53f * Clamp01(t / 0.45f))).SetLocalScale(0.46f * shown * Pop(t));

    digit->SharedMaterial()->color = Lerp(Color::White, glow, 0.55f * flash + 0.2f).Shaded(1 + 0.85f * flash);
    bloom->SharedMaterial()->color = glow * (1.35f * flash + 0.55f);
    bloom->Owner().SetLocalScale(Vec3{1.2f, 1.45f, 1} * (1 + 0.35f * flash));
    halo->SharedMaterial()->color = glow * (0.9f * flash + 0.35f);
    halo->Owner().SetLocalScale(1.35f + 0.55f * flash);
}

void DiePopup::LateUpdate() {
    if (const Camera* camera = Camera::Main()) Owner().SetRotation(camera->Owner().Rotation());
}

}  // namespace ludo
