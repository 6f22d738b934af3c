/*
 * Turns a stored yaw, pitch and zoom into a pose, a lens and a backdrop for the main camera. A
 * gesture changes the orbit, which is brought back within its limits before the eye is placed. The
 * lens is then fitted to the projected corners of the board's box, and the backdrop comes last
 * because it is measured through the finished lens. A changed screen or side panel runs the same
 * steps again. The camera's earlier state is saved before the first change, and giving it back
 * also ends all further steering.
 */
#include "india/india_camera.h"

#include <limits>

#include "board/effects/ludo_die.h"
#include "engine/core/screen.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "look/board_view.h"

namespace ludo {
namespace {

constexpr float FieldOfView = 28;
constexpr float SteepestPitch = 80;
constexpr float LowestEye = 3.2f;
/// How far the eye stays on its own side of the look point, times its level distance.
constexpr float LeastReach = 0.2f;
constexpr int HalvingSteps = 12;

constexpr Vec2 DegreesPerPixel{0.22f, 0.2f};

constexpr Bounds BoardBox{{-6.54f, -0.07f, -6.87f}, {6.54f, 1.36f, 6.87f}};
/// Twice the share of the board view's width, and of the screen's height, that the box may take.
constexpr Vec2 BoxRoom{1.88f, 1.68f};
/// Makes room for the top bar, in half screen heights.
constexpr float DownShift = 0.09f;

constexpr float TerraceDistance = 110;
constexpr float TerraceSize = 220.55f;

Vec3 Offset(const IndiaOrbit& orbit, float pitch) {
    return OrbitOffset((IndiaOrbit::Base - IndiaOrbit::Look) * orbit.distance, orbit.yaw, pitch);
}

// The eye must be 3.2 - 0.55 = 2.65 above the look point. The dot product falls towards zero as
// the eye nears the point straight overhead and turns negative beyond it, where looking back would
// flip the picture.
bool OrbitOk(const IndiaOrbit& orbit, float pitch) {
    const Vec3 offset = Offset(orbit, pitch);
    return IndiaOrbit::Look.y + offset.y >= LowestEye &&
           glm::dot(ProjectOnPlane(Offset(orbit, 0), Axis::Up), offset) >= LeastReach;
}

/// The tangents under which the board's box is seen from there.
Rect BoxImage(Vec3 eye, Quat rotation) {
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high = -low;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point = glm::mix(BoardBox.min, BoardBox.max, glm::bvec3{corner & 1, corner & 2, corner & 4});
        // Dividing by z needs the corner in front of the eye. The caller passes the unzoomed eye,
        // about 29.2 from the look point, while no corner is as much as 10 away from it.
        const Vec3 seen = glm::inverse(rotation) * (point - eye);
        low = glm::min(low, Vec2{seen} / seen.z);
        high = glm::max(high, Vec2{seen} / seen.z);
    }
    return Rect::FromCorners(low, high);
}

}  // namespace

void IndiaOrbit::Limit() {
    distance = Clamp(distance, 0.5f, 2);
    pitch = Clamp(pitch, -SteepestPitch, SteepestPitch);
    if (OrbitOk(*this, pitch)) return;

    // Halves the gap between an accepted pitch, at first 0, and the refused one. A refused 60
    // tries 30, then 45 or 15. Twelve steps from at most 80 degrees end within 0.02 of the limit,
    // on the accepted side.
    float refused = std::exchange(pitch, 0);
    for (int i = 0; i < HalvingSteps; ++i) {
        const float middle = (pitch + refused) / 2;
        (OrbitOk(*this, middle) ? pitch : refused) = middle;
    }
}

Vec3 IndiaOrbit::OrbitPos() const {
    return Look + Offset(*this, pitch);
}

IndiaCamera::IndiaCamera(Object& parent) : camera(Camera::Main()) {
    if (!camera) return;
    settingsWas = camera->Settings();
    eyeWas = camera->Owner().Position();
    rotationWas = camera->Owner().Rotation();

    MeshRenderer& picture = AddMesh("宫殿夜景", &parent, Primitives::Quad(),
                                    Material::Unlit(Color::White, Texture::Load("India/RoyalTerrace")));
    picture.NoShadows();
    terrace = picture.Owner();

    camera->Settings() = {.fieldOfView = FieldOfView, .nearClip = 0.05f, .farClip = 320, .order = settingsWas.order};
    ApplyOrbit();
}

void IndiaCamera::Restore() {
    if (!camera) return;
    camera->Settings() = settingsWas;
    camera->Owner().SetPosition(eyeWas).SetRotation(rotationWas);
    camera = nullptr;
}

std::optional<Vec2> IndiaCamera::OrbitInput() {
    const BoardGesture gesture = gestures.Read();
    if (gesture.MovesCamera()) {
        orbit.yaw += DegreesPerPixel.x * gesture.turn.x;
        orbit.pitch -= DegreesPerPixel.y * gesture.turn.y;
        // A zoom of 2 halves the distance; `Limit` then holds it between 0.5 and 2.
        orbit.distance /= gesture.zoom;
        ApplyOrbit();
    }
    return gesture.tap;
}

void IndiaCamera::FollowScreen() {
    if (Screen::Size() != framedSize || BoardView::Width() != framedWidth) ApplyOrbit();
}

void IndiaCamera::ApplyOrbit() {
    if (!camera) return;
    framedSize = Screen::Size();
    framedWidth = BoardView::Width();
    orbit.Limit();
    const Quat rotation = camera->Owner().SetPosition(orbit.OrbitPos()).LookAt(IndiaOrbit::Look).Rotation();

    // The lens is fitted for the unzoomed eye, so that coming closer enlarges the board.
    const Rect image = BoxImage(IndiaOrbit::Look + (orbit.OrbitPos() - IndiaOrbit::Look) / orbit.distance, rotation);
    const float aspect = camera->Aspect();
    // The tangent of half the upright view. The larger need wins, so the box takes at most 0.94 of
    // the board view's width and 0.84 of the screen's height.
    const float tangent = std::max(image.width / (framedWidth * BoxRoom.x * aspect), image.height / BoxRoom.y);
    camera->fieldOfView = 2 * std::atan(tangent) * RadToDeg;
    // The first term centres the box's image. With a board view of 0.75 the second adds 0.25 half
    // widths, the gap between the middle of the screen and that of the view.
    camera->ShiftProjection(image.Center() / Vec2{tangent * aspect, tangent} + Vec2{1 - framedWidth, DownShift});

    // Must follow the lens and the shift, since both decide where the middle of the view lies. The
    // view is 220 * tangent high at distance 110, so 220.55 leaves a sliver of overlap at the
    // edges.
    terrace->SetPosition(camera->ViewportToWorld({0.5f, 0.5f, TerraceDistance}))
        .SetRotation(rotation)
        .SetLocalScale(Vec3{aspect, 1, 1} * (TerraceSize * tangent));
}

float IndiaCamera::DieLikeDuviduZazud() {
    constexpr float ClassicDistance = 15.800772f, ClassicFieldOfView = 23;
    const auto halfView = [](float distance, float degrees) { return distance * std::tan(degrees / 2 * DegToRad); };
    // Compares half the height seen at the look point: about 7.27 here against 3.21 there. That
    // makes 2.26, which the clamp cuts to 2.2.
    const float ratio = halfView(Length(IndiaOrbit::Base - IndiaOrbit::Look), FieldOfView) /
                        halfView(ClassicDistance, ClassicFieldOfView);
    return LudoDie::Size * Clamp(ratio, 1, 2.2f);
}

}  // namespace ludo
