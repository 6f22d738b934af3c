#include "match/stage/hp_bars.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "match/rules/ludo_rules.h"

namespace ludo {
namespace {

constexpr Color SlotColor{0.06f, 0.06f, 0.08f};
constexpr Color EmptyPip{0.16f, 0.16f, 0.18f};
constexpr Color LowHp{0.95f, 0.18f, 0.12f};
constexpr Color HighHp{0.25f, 0.95f, 0.32f};
constexpr float PipPitch = 0.048f;
constexpr float OverPilot = 0.74f;
constexpr float OverPlane = 0.46f;
/// A piece this near to its hangar spot is parked.
constexpr float ParkedWithin = 0.4f;

Renderer& AddBlock(Object& bar, std::string name, Vec3 position, Vec3 size, const MaterialPtr& material) {
    MeshRenderer& block = AddMesh(std::move(name), &bar, Primitives::Cube(), material);
    block.NoShadows();
    block.Owner().SetLocalPosition(position).SetLocalScale(size);
    return block;
}

/// A plane whose state is already off the board keeps its bar while its piece is still under way.
int PipsToFill(const Pieces& pieces, int plane, const PlaneState& state) {
    const Object& view = pieces.View(plane);
    if (!view.ActiveInHierarchy()) return 0;
    if (const int hp = LudoRules::ShownHp(state); hp > 0) return hp;
    return Length(view.Position() - pieces.HangarSpot(plane)) > ParkedWithin ? Clamp(state.hp, 0, FullHp) : 0;
}

}  // namespace

HpBars::HpBars() {
    const MaterialPtr barMat = Material::Unlit();
    for (Bar& bar : bars) {
        bar.root = Object::Create("血条");
        bar.root->SetActive(false);
        AddBlock(*bar.root, "血槽", {}, {0.52f, 0.07f, 0.02f}, barMat).overrides.color = SlotColor;
        for (int pip = 0; pip < FullHp; ++pip) {
            const float x = (static_cast<float>(pip) - (FullHp - 1) / 2.f) * PipPitch;
            bar.pips[pip] = AddBlock(*bar.root, "血", {x, 0, -0.008f}, {0.04f, 0.05f, 0.028f}, barMat);
        }
    }
}

void HpBars::Sync(const Pieces& pieces, const Planes& planes) {
    const Camera* camera = Camera::Main();
    for (int plane = 0; plane < PieceCount; ++plane) {
        Bar& bar = bars[plane];
        const int hp = PipsToFill(pieces, plane, planes[plane]);
        bar.root->SetActive(hp > 0);
        if (hp == 0) continue;

        const Vec3 position =
            pieces.View(plane).Position() + Axis::Up * (pieces.HasPilot(plane) ? OverPilot : OverPlane);
        bar.root->SetPosition(position);
        if (camera) bar.root->SetRotation(LookRotation(position - camera->Owner().Position()));
        bar.Fill(hp);
    }
}

void HpBars::Bar::Fill(int hp) {
    if (std::exchange(filled, hp) == hp) return;
    const Color color = Lerp(LowHp, HighHp, static_cast<float>(hp) / FullHp);
    for (int pip = 0; pip < FullHp; ++pip) pips[pip]->overrides.color = pip < hp ? color : EmptyPip;
}

}  // namespace ludo
