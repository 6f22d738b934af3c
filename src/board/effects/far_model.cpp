#include "board/effects/far_model.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace ludo {
namespace {

/// Each lighter copy is shown while the renderer's box is less than `below` pixels across, and the heavier mesh again
/// from `above`, a little more than that, so that a piece at a threshold does not flicker between the two.
struct Threshold {
    float below, above;
};
constexpr std::array<Threshold, FarModel::NodeNames.size()> Thresholds{{{120, 135}, {100, 112}}};

}  // namespace

FarModel::Lighter FarModel::CopiesIn(const Model& model) {
    Lighter copies;
    for (std::size_t i = 0; i < NodeNames.size(); ++i) {
        const auto node = std::ranges::find(model.nodes, NodeNames[i], &Model::Node::name);
        if (node == model.nodes.end()) break;
        copies[i] = node->mesh;
    }
    return copies;
}

FarModel::FarModel(MeshRenderer& renderer, const Lighter& lighter) : shown(renderer) {
    meshes[0] = renderer.mesh;
    std::ranges::copy(lighter, meshes.begin() + 1);
}

void FarModel::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera || !shown || !meshes[0]) return;
    const Bounds box = shown->WorldBounds();
    const Vec3 half = camera->Owner().Rotation() * Axis::Up * (Length(box.Size()) / 2);
    const float pixels = camera->WorldToScreen(box.Center() + half).y - camera->WorldToScreen(box.Center() - half).y;
    const std::size_t was = level;
    while (level + 1 < meshes.size() && meshes[level + 1] && pixels < Thresholds[level].below) ++level;
    while (level > 0 && pixels > Thresholds[level - 1].above) --level;
    if (level != was) shown->mesh = meshes[level];
}

}  // namespace ludo
