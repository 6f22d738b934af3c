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

Renderer& AddBlock(Object& bar, std::string name, Vec3 position, Vec3 size) {
    static const MaterialPtr barMat = Material::Unlit();
    MeshRenderer& block = AddMesh(std::move(name), &bar, Primitives::Cube(), barMat);
    block.NoShadows();
    block.Owner().SetLocalPosition(position).SetLocalScale(size);
    return block;
}

}  // namespace

HpBar::HpBar() : root(Object::Create("血条")) {
    root->SetActive(false);
    AddBlock(*root, "血槽", {}, {0.52f, 0.07f, 0.02f}).overrides.color = SlotColor;
    for (int pip = 0; pip < FullHp; ++pip) {
        const float x = (static_cast<float>(pip) - (FullHp - 1) / 2.f) * PipPitch;
        pips[pip] = AddBlock(*root, "血", {x, 0, -0.008f}, {0.04f, 0.05f, 0.028f});
    }
}

void HpBar::Show(int hp, Vec3 position) {
    root->SetActive(hp > 0);
    if (hp <= 0) return;

    root->SetPosition(position);
    if (const Camera* camera = Camera::Main()) root->SetRotation(LookRotation(position - camera->Owner().Position()));
    if (std::exchange(filled, hp) == hp) return;
    const Color color = Lerp(LowHp, HighHp, static_cast<float>(hp) / FullHp);
    for (int pip = 0; pip < FullHp; ++pip) pips[pip]->overrides.color = pip < hp ? color : EmptyPip;
}

}  // namespace ludo
