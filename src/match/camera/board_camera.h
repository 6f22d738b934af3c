#pragma once

#include "board/board_gestures.h"
#include "engine/render/camera.h"

namespace ludo {

/// The wide view of the classic board, which the player turns and zooms.
class BoardCamera {
public:
    /// Gives a camera the board's settings and the starting view.
    static void Frame(Camera& camera);
    /// The camera draws the whole screen, but looks through the middle of the part that the side panel leaves free.
    static void ApplyFraming(Camera& camera);

    /// Frames `camera`, if there is one, and drives it from now on.
    void Drive(Camera* camera);
    Camera* Wide() const { return wideCam.Get(); }

    /// Does nothing during a close-up.
    void Steer(const BoardGesture& gesture);
    /// Somebody else has moved the camera: the next Refresh puts it back.
    void Reclaim() { stale = true; }
    /// Every frame: follows the orbit and the screen's size.
    void Refresh();

private:
    Ref<Camera> wideCam;
    float orbitYaw = 0;
    float orbitPitch = 0;
    float boardZoom = 1;
    bool stale = false;
    int framedScreen = 0;
};

}  // namespace ludo
