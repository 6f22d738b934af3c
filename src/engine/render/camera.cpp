/*
 * Converts points between the world, a viewport of 0..1 and pixels, and turns such points into
 * rays. World points go through ViewMatrix and ProjectionMatrix; the way back undoes the
 * projection in Unproject, then applies the owner's rotation and position. The pixel versions wrap
 * the viewport ones through PixelRect, so both directions agree on rounding.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/screen.h"

namespace ludo {
namespace {

Vec2 ToViewport(Vec2 pixel, Rect area) {
    return (pixel - area.Min()) / area.Size();
}

/// The point at `depth` in the camera's own axes that `projection` puts at the viewport point.
Vec3 Unproject(const Mat4& projection, Vec2 viewportPoint, float depth) {
    // Solving for x and y at a known depth is exact; inverting the matrix loses most digits to the clip distances.
    const Mat4 rows = glm::transpose(projection);
    const Vec2 device = viewportPoint * 2.f - 1.f;
    // Clip x equals device.x times clip w, so the x row minus device.x times the w row gives zero
    // at the wanted point; y works the same way.
    const Vec4 first = rows[0] - rows[3] * device.x, second = rows[1] - rows[3] * device.y;
    // The projection looks down -z, so its z is -depth, which gives these terms their signs.
    const Vec2 known{first.z * depth - first.w, second.z * depth - second.w};
    return {glm::inverse(glm::mat2{first.x, second.x, first.y, second.y}) * known, depth};
}

}  // namespace

Camera* Camera::Main() {
    for (Camera* camera : All()) {
        if (camera->isMain && camera->ActiveAndEnabled() && !camera->Doomed()) return camera;
    }
    return nullptr;
}

Rect Camera::PixelRect() const {
    const Vec2 whole = target ? target->Size() : Screen::Size();
    // Edges are rounded, not sizes, so neighbours meet: 0..0.3 and 0.3..1 of 1001 pixels share
    // edge 300. At least one pixel remains, so Aspect never divides by zero.
    const Vec2 low = glm::round(viewport.Min() * whole);
    return Rect::FromCorners(low, glm::max(glm::round(viewport.Max() * whole), low + 1.f));
}

float Camera::Aspect() const {
    const Rect area = PixelRect();
    return area.width / area.height;
}

Mat4 Camera::ViewMatrix() const {
    // The z scale of -1 turns the object's +z into the view's -z. The owner's own scale is left
    // out.
    return glm::inverse(Compose(Owner().Position(), Owner().Rotation(), {1, 1, -1}));
}

Mat4 Camera::PlainProjection() const {
    if (!orthographic) return glm::perspectiveRH_NO(fieldOfView * DegToRad, Aspect(), nearClip, farClip);
    const Vec2 half{orthographicSize * Aspect(), orthographicSize};
    return glm::orthoRH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

void Camera::ShiftProjection(Vec2 shift) {
    projection = glm::translate(Mat4{1}, Vec3{-shift, 0}) * PlainProjection();
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec4 seen = ViewMatrix() * Vec4{point, 1};
    const Vec4 clip = ProjectionMatrix() * seen;
    // A point in the plane of a perspective camera has w 0 and is put at the centre. Behind the
    // camera z is negative, which callers must check.
    return {(clip.w == 0 ? Vec2{} : Vec2{clip} / clip.w) * 0.5f + 0.5f, -seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 inView = WorldToViewport(point);
    const Rect area = PixelRect();
    return {area.Min() + Vec2{inView} * area.Size(), inView.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    return Owner().Position() + Owner().Rotation() * Unproject(ProjectionMatrix(), point, point.z);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld({ToViewport(point, PixelRect()), point.z});
}

Ray Camera::ViewportRay(Vec2 point) const {
    const Mat4 matrix = ProjectionMatrix();
    const Vec3 start = Unproject(matrix, point, nearClip);
    // Two points one unit of depth apart give the direction for perspective and orthographic views
    // alike.
    const Vec3 direction = Normalized(Unproject(matrix, point, nearClip + 1) - start);
    return {Owner().Position() + Owner().Rotation() * start, Owner().Rotation() * direction};
}

Ray Camera::ScreenRay(Vec2 point) const {
    return ViewportRay(ToViewport(point, PixelRect()));
}

}  // namespace ludo
