#pragma once

#include "board/orbit_gesture.h"
#include "engine/render/camera.h"

namespace ludo {

/// Where the player has turned the view of the India board.
struct IndiaOrbit {
    static constexpr Vec3 Look{0, 0.55f, 0};
    /// The eye before any turning or zooming.
    static constexpr Vec3 Base{0, 19.7f, -22};

    /// Brings the zoom and the pitch back to where the eye is well above the board and short of straight over it.
    void Limit();
    Vec3 Eye() const;

    float yaw = 0;
    float pitch = 0;
    /// Times the distance of `Base`.
    float distance = 1;
};

/// Borrows the main camera: orbits it round the India board, fits the board into the view beside the side panel, and
/// keeps the palace terrace behind it. Without a main camera it does nothing.
class IndiaCamera {
public:
    explicit IndiaCamera(Object& parent);

    /// Gives the camera back as it was.
    void Restore();

    /// Reads this frame's drag, wheel and fingers. True when they ended in a tap on the scene instead.
    bool OrbitInput();
    /// Fits the board anew when the screen or the side panel has changed.
    void FollowScreen();

    /// The edge of a die that looks as large here as the classic one does on its board.
    static float DieSize();

private:
    void Turn(Vec2 drag, float zoom);
    void ApplyOrbit();

    Ref<Camera> camera;
    CameraSettings settingsWas;
    Vec3 eyeWas;
    Quat rotationWas;

    Ref<Object> terrace;
    IndiaOrbit orbit;
    OrbitGesture gesture;
    /// The mouse went down on the scene.
    bool orbiting = false;
    /// The current press is a drag.
    bool orbitMoved = false;

    Vec2 framedSize{0};
    float framedWidth = 0;
};

}  // namespace ludo
