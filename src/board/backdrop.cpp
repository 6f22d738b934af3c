/*
 * Sizes one textured quad to the camera's view and turns it to match the camera. Show makes the
 * quad on its first call and afterwards swaps its texture and fit; Place does nothing before that,
 * and must run again whenever the camera moves or its view changes.
 */
#include "board/backdrop.h"

#include "engine/render/primitives.h"

namespace ludo {
namespace {

constexpr float Distance = 70;
/// Keeps rounding from opening a seam along the edges.
constexpr Vec2 Oversize{1.002f, 1.0025f};

}  // namespace

void Backdrop::Show(Object& host, TexturePtr picture, Fit howToFit) {
    if (!night) {
        const MaterialPtr material = Material::FromShader("DuviduZazud/NightBackdrop");
        night = AddMesh("登录夜空", &host, Primitives::Quad(), material ? material : Material::Unlit());
        night->NoShadows();
    }
    night->SharedMaterial()->texture = std::move(picture);
    fit = howToFit;
}

void Backdrop::Place(const Camera& camera) const {
    if (!night) return;
    const float viewHeight = 2 * Distance * std::tan(camera.fieldOfView * DegToRad / 2);
    Vec2 size{viewHeight * camera.Aspect(), viewHeight};
    if (fit == Fit::Cover) {
        const float shape = night->SharedMaterial()->texture->Aspect();
        // One side is fitted in turn and the larger size wins. A 2 x 1 view with a square picture
        // gives max((2, 1), (1, 2)) = (2, 2), so half the height is cut.
        size = glm::max(size, Vec2{size.y * shape, size.x / shape});
    }
    night->Owner()
        .SetPosition(camera.ViewportToWorld({0.5f, 0.5f, Distance}))
        .SetRotation(camera.Owner().Rotation())
        .SetLocalScale(Vec3{size * Oversize, 1});
}

}  // namespace ludo
