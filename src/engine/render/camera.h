#pragma once

#include <optional>

#include "engine/core/object.h"
#include "engine/render/texture.h"

namespace ludo {

enum class Background { Sky, Color };

/// All that describes a camera except its pose, as one value that can be copied, saved and put back.
struct CameraSettings {
    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 1000;
    /// Replaces the plain projection in drawing, culling, rays and every conversion. It is written for a view down -z
    /// with depth -1..1; the entry in row r and column c is `matrix[c][r]`. See Camera::ShiftProjection.
    std::optional<Mat4> projection;

    /// Without a sky in the Environment the colour serves.
    Background background = Background::Sky;
    Color backgroundColor = Color::Black;
    /// Bloom, and highlights that roll off instead of clipping.
    bool postProcessing = true;
    bool antialiasing = true;

    /// Draws on this Texture::Target instead of the screen.
    TexturePtr target;
    /// The share of the screen or target that it draws on.
    Rect viewport{0, 0, 1, 1};
    /// A camera of a higher order is drawn later.
    int order = 0;
};

/// Looks along its object's +z. Screen points are pixels and viewport points run 0..1, both from the bottom left; their
/// z is the distance in front of the camera.
class Camera final : public Component, public Instances<Camera>, public CameraSettings {
public:
    /// The first camera that is marked as the main one, active and enabled; if any.
    static Camera* Main();

    CameraSettings& Settings() { return *this; }

    /// The part of the screen or target that it draws on, in pixels.
    Rect PixelRect() const;
    float Aspect() const;

    /// From the world to a view down -z.
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const { return projection ? *projection : PlainProjection(); }
    /// What the field of view (or orthographic size), clip distances and aspect give.
    Mat4 PlainProjection() const;
    /// Sets `projection` to the plain one, off-centre: `shift` is its (m02, m12), which moves the picture left and down
    /// by that share of half the view. Call it again when the field of view or the aspect changes.
    void ShiftProjection(Vec2 shift);

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    /// Rays start on the near plane.
    Ray ViewportRay(Vec2 point) const;
    Ray ScreenRay(Vec2 point) const;

    bool isMain = false;
};

}  // namespace ludo
