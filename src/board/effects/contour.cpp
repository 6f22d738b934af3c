#include "board/effects/contour.h"

#include "engine/render/camera.h"

namespace ludo {
namespace {

/// The camera is near when one unit takes more than this share of the view's height.
constexpr float NearShare = 0.17f;

}  // namespace

Contour::Contour(Renderer& renderer) : shell(renderer) {
    static const MaterialPtr ink = Material::Unlit({0.04f, 0.03f, 0.1f});
    renderer.SetMaterial(ink);
    renderer.NoShadows();
}

void Contour::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera || !shell) return;
    const Vec3 foot = Owner().Position(), top = foot + camera->Owner().Rotation() * Axis::Up;
    shell->SetEnabled(camera->WorldToViewport(top).y - camera->WorldToViewport(foot).y < NearShare);
}

}  // namespace ludo
