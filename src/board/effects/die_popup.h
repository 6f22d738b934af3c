#pragma once

#include "engine/render/mesh_renderer.h"

namespace ludo {

/// The glowing digit that rises over a die that has landed.
class DiePopup final : public Component, public Instances<DiePopup> {
public:
    static constexpr float LifeSeconds = 0.7f;

    /// Gold for a six; for any other face one of six colours at random.
    static Color PickGlow(int face);

    /// Over `dieTop`, and `scale` times as large as over a die of the default size.
    DiePopup(int face, Color glowColor, Vec3 dieTop, float scale);

    /// Shows it as it is at that share of its life.
    void Pose(float t);

private:
    void Wake() override;
    void LateUpdate() override;
    LateStage Stage() const override { return LateStage::PinnedToCamera; }

    MeshRenderer& AddLayer(std::string name, float z, TexturePtr texture, Blend blend, int queue);

    int value;
    Color glow;
    Vec3 foot;
    float shown;
    Ref<MeshRenderer> halo, bloom, digit;
};

}  // namespace ludo
