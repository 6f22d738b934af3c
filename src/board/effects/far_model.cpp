#include "board/effects/far_model.h"

#include "engine/render/camera.h"

namespace ludo {
namespace {

/// The lighter copy is shown while the renderer's box is less than this many pixels across, and the full mesh again
/// from a little more than that, so that a piece at the threshold does not flicker between the two.
constexpr float FarBelow = 120, NearAbove = 135;

}  // namespace

FarModel::FarModel(MeshRenderer& renderer, MeshPtr lighter)
    : shown(renderer), near(renderer.mesh), far(std::move(lighter)) {}

void FarModel::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera || !shown || !near || !far) return;
    const Bounds box = shown->WorldBounds();
    const Vec3 half = camera->Owner().Rotation() * Axis::Up * (Length(box.Size()) / 2);
    const float pixels = camera->WorldToScreen(box.Center() + half).y - camera->WorldToScreen(box.Center() - half).y;
    const bool isFar = shown->mesh == far;
    if (isFar ? pixels > NearAbove : pixels < FarBelow) shown->mesh = isFar ? near : far;
}

}  // namespace ludo
