#include "board/hp_bar.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"

namespace ludo {
namespace {

constexpr Color SlotColor{0.06f, 0.06f, 0.08f};
constexpr Color EmptyPip{0.16f, 0.16f, 0.18f};
constexpr Color LowHp{0.95f, 0.18f, 0.12f};
constexpr Color HighHp{0.25f, 0.95f, 0.32f};
constexpr float PipPitch = 0.048f;
constexpr Vec3 PipSize{0.04f, 0.05f, 0.028f};
/// Of every second pip, while there are no gaps to count them by.
constexpr float StripeShade = 0.8f;

Renderer& AddBlock(Object& bar, std::string name, Vec3 position, Vec3 size) {
    static const MaterialPtr barMat = Material::Unlit();
    MeshRenderer& block = AddMesh(std::move(name), &bar, Primitives::Cube(), barMat);
    block.NoShadows();
    block.Owner().SetLocalPosition(position).SetLocalScale(size);
    return block;
}

/// Half way from red to green lies a dull brown, which needs this much light of its own to show as amber.
float MudLift(Color color) {
    return 2 * (HighHp.g - std::max(color.r, color.g));
}

/// Gaps thinner than a pixel would show as speckles.
bool GapsShow(const Object& bar, const Camera& camera) {
    const Vec3 across = camera.WorldToScreen(bar.PointToWorld({PipPitch - PipSize.x, 0, 0}));
    return Length(Vec2{across - camera.WorldToScreen(bar.Position())}) >= 1.5f;
}

}  // namespace

HpBar::HpBar() : root(Object::Create("血条")) {
    root->SetActive(false);
    AddBlock(*root, "血槽", {}, {0.52f, 0.07f, 0.02f}).overrides.color = SlotColor;
    for (int pip = 0; pip < FullHp; ++pip) {
        const float x = (static_cast<float>(pip) - (FullHp - 1) / 2.f) * PipPitch;
        pips[pip] = AddBlock(*root, "血", {x, 0, -0.008f}, PipSize);
    }
}

void HpBar::Show(int hp, Vec3 position) {
    root->SetActive(hp > 0);
    if (hp <= 0) return;

    root->SetPosition(position);
    const Camera* camera = Camera::Main();
    if (camera) root->SetRotation(LookRotation(position - camera->Owner().Position()));
    const Look look{hp, !camera || GapsShow(*root, *camera)};
    if (std::exchange(shown, look) == look) return;

    const Color full = Lerp(LowHp, HighHp, static_cast<float>(hp) / FullHp);
    for (int pip = 0; pip < FullHp; ++pip) {
        const Color color = pip < hp ? full : EmptyPip;
        pips[pip]->overrides.color = look.gaps || pip % 2 == 0 ? color : color.Shaded(StripeShade);
        pips[pip]->overrides.emission = pip < hp ? full * MudLift(full) : Color::Black;
        pips[pip]->Owner().SetLocalScale({look.gaps ? PipSize.x : PipPitch, PipSize.y, PipSize.z});
    }
}

}  // namespace ludo
