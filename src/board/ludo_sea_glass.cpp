/*
 * Lays a grained, see-through square flat over the sea and moves it along under the main camera.
 * OnEnable fetches or makes the renderer and creates the material, both of which the later steps
 * rely on. The settings are read again every frame, so a change to them shows at once.
 */
#include "board/ludo_sea_glass.h"

#include "engine/core/collider.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"

namespace ludo {
namespace {

constexpr float LeastSize = 4;

const TexturePtr& GrainTexture() {
    constexpr int Side = 128;
    const auto paint = [](int x, int y) {
        const Vec2 uv = Vec2{x, y} / float{Side};
        // The second layer is twice as fine and shifted; the weights add up to 1.
        return Color::White.Shaded(0.6f * PerlinNoise(48 * uv.x, 48 * uv.y) +
                                   0.4f * PerlinNoise(96 * uv.x + 3, 96 * uv.y));
    };
    static const TexturePtr texture = Texture::Paint(Side, Side, paint, {.repeat = true, .mipmaps = false});
    return texture;
}

}  // namespace

void LudoSeaGlass::SwitchOff() {
    SetEnabled(false);
    // The renderer is a component of its own and would go on drawing the sheet.
    if (auto* renderer = Owner().Get<Renderer>()) renderer->SetEnabled(false);
}

void LudoSeaGlass::OnEnable() {
    sheet = Owner().Get<Renderer>();
    if (!sheet) sheet = Owner().Add<MeshRenderer>(Primitives::Quad());
    if (auto* collider = Owner().Get<Collider>()) collider->Remove();
    sea = Scene::Find("无限海面");

    // The material outlives a disabling, so it is set up only once.
    if (!material) {
        material = Material::FromShader("DuviduZazud/SeaGlass");
        if (!material) material = Material::Transparent();
        material->queue = RenderQueue::Transparent + 1;
        material->values.Set("_GrainTex", GrainTexture());
    }
    sheet->SetMaterial(material);
    sheet->NoShadows();
    ApplySettings();
}

void LudoSeaGlass::LateUpdate() {
    const Camera* camera = Camera::Main();
    // Without a camera the sheet stays over its own place; without a sea it takes height 0 as the
    // surface.
    const Vec3 over = (camera ? camera->Owner() : Owner()).Position();
    const float side = std::max(size, LeastSize);
    Owner().SetPosition({over.x, (sea ? sea->Position().y : 0) + heightOffset, over.z});
    // The quad stands upright in x and y; the quarter turn lays it flat, so these two scales are
    // its sides on the water.
    Owner().SetRotation(Euler(90, 0, 0)).SetLocalScale({side, side, 1});
    ApplySettings();
}

void LudoSeaGlass::ApplySettings() {
    material->color = tint.WithAlpha(opacity);
    material->tiling = Vec2{std::max(tile, 1.f)};
    material->values.Set("_Grain", grain);
}

}  // namespace ludo
