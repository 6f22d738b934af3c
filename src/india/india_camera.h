#pragma once

#include "board/board_gestures.h"
#include "engine/render/camera.h"

namespace ludo {

/// Where the player has turned the view of the India board.
struct IndiaOrbit {
    static constexpr Vec3 Look{0, 0.55f, 0};
    /// The eye before any turning or zooming.
    static constexpr Vec3 Base{0, 19.7f, -22};

    /// Brings the zoom and the pitch back to where the eye is well above the board and short of straight over it.
    void Limit();
    Vec3 OrbitPos() const;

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

    /// Follows this frame's drag, wheel or fingers. Gives the point of the screen where the scene was tapped instead.
    std::optional<Vec2> OrbitInput();
    /// Fits the board anew when the screen or the side panel has changed.
    void FollowScreen();

    /// The edge of a die that looks as large here as the classic one does on its board.
    static float DieLikeDuviduZazud();

private:
    static constexpr float DragPixels = 16;

    void ApplyOrbit();

    Ref<Camera> camera;
    CameraSettings settingsWas;
    Vec3 eyeWas;
    Quat rotationWas;

    Ref<Object> terrace;
    IndiaOrbit orbit;
    BoardGestures gestures{DragPixels};

    Vec2 framedSize{0};
    float framedWidth = 0;
};

}  // namespace ludo
