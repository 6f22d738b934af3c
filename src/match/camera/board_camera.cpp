#include "match/camera/board_camera.h"

#include "board/effects/ludo_close_up.h"
#include "engine/core/screen.h"
#include "look/board_view.h"

namespace ludo {
namespace {

constexpr Vec3 BaseEye{6.2f, 11, -10.2f};
constexpr Vec3 BaseLook{0, 0.22f, 0};

/// The tangent of half the angle that the board view spans across, and the least one from top to bottom.
constexpr float AcrossTangent = 0.349f;
constexpr float LeastUpTangent = 0.265f;
/// How far the board sits above the middle of the screen, in half screen heights.
constexpr float BoardRise = 0.088f;

constexpr float YawPerPixel = 0.22f;
constexpr float PitchPerPixel = 0.18f;
/// The eye starts 42 degrees up. Two degrees short of the zenith the picture cannot flip, and at the other end the
/// eye stays more than 2 units above the board.
constexpr float LeastPitch = -46;
constexpr float MostPitch = 24;
constexpr float LeastZoom = 0.5f;
constexpr float MostZoom = 2;

}  // namespace

void BoardCamera::Frame(Camera& camera) {
    camera.orthographic = false;
    camera.fieldOfView = 23;
    camera.nearClip = 0.05f;
    camera.farClip = 320;
    camera.background = Background::Color;
    camera.backgroundColor = {0.28f, 0.52f, 0.72f};
    camera.postProcessing = true;
    camera.antialiasing = true;
    camera.Owner().SetPosition(BaseEye).LookAt(BaseLook);
    ApplyFraming(camera);
}

void BoardCamera::ApplyFraming(Camera& camera) {
    const float width = BoardView::Width();
    camera.viewport = {0, 0, 1, 1};
    if (BoardView::Classic() && !LudoCloseUp::Showing()) {
        const float tangent = std::max(AcrossTangent / (camera.Aspect() * width), LeastUpTangent);
        camera.fieldOfView = 2 * std::atan(tangent) * RadToDeg;
    }
    camera.ShiftProjection({1 - width, BoardView::Classic() ? -BoardRise : 0});
}

void BoardCamera::Drive(Camera* camera) {
    wideCam = camera;
    if (camera) Frame(*camera);
}

void BoardCamera::Steer(const BoardGesture& gesture) {
    if (!gesture.MovesCamera() || LudoCloseUp::Showing()) return;
    orbitYaw += YawPerPixel * gesture.turn.x;
    orbitPitch = Clamp(orbitPitch - PitchPerPixel * gesture.turn.y, LeastPitch, MostPitch);
    boardZoom = Clamp(boardZoom * gesture.zoom, LeastZoom, MostZoom);
    stale = true;
}

void BoardCamera::Refresh() {
    if (std::exchange(framedScreen, Screen::Version()) != Screen::Version()) {
        if (Camera* main = Camera::Main()) ApplyFraming(*main);
    }
    if (!stale || !wideCam || LudoCloseUp::Showing()) return;
    stale = false;
    const Vec3 offset = OrbitOffset(BaseEye - BaseLook, orbitYaw, orbitPitch) / boardZoom;
    wideCam->Owner().SetPosition(BaseLook + offset).LookAt(BaseLook);
    ApplyFraming(*wideCam);
}

}  // namespace ludo
