/*
 * Moves a second camera from the current view to a plane, keeps it there, and brings it back to
 * the wide view. Show records the starting pose as an offset from the plane; LateUpdate then runs
 * PushIn while the target is active and PullOut once Hide has been called. The state goes Idle,
 * In, Follow, Out and back to Idle, and Cancel cuts it short from any of them. Use makes each
 * switch of cameras, so that one hands over to the other.
 */
#include "board/effects/ludo_close_up.h"

#include <algorithm>

namespace ludo {
namespace {

constexpr float Pitch = 39;
/// In cells: how far over the plane the camera aims, and how much it sees from there to the top edge.
constexpr float FocusLift = 0.32f, CellsInView = 3.45f;
/// The aim settles that much sooner than the turn and the distance.
constexpr float AimLead = 1.18f;

float Ease(float u) {
    u = Clamp01(u);
    // A quintic whose slope is 0 at both ends, so the camera starts and stops softly. The clamp
    // lets callers pass more than 1, as the aim does with its lead.
    return u * u * u * (u * (6 * u - 15) + 10);
}

}  // namespace

LudoCloseUp& LudoCloseUp::Create(Camera& wide, std::span<const Vec3> track, Framing frame) {
    Object& object = Object::Create("特写");
    auto& closeUp = object.Add<LudoCloseUp>();
    closeUp.wide = wide;
    closeUp.close = object.AddChild("特写机").Add<Camera>();
    closeUp.close->SetEnabled(false);
    closeUp.frame = std::move(frame);
    closeUp.cell = CellLength(track);
    return closeUp;
}

bool LudoCloseUp::Showing() {
    return std::ranges::any_of(All(), [](const LudoCloseUp* each) { return each->shot != Shot::Idle; });
}

float LudoCloseUp::CellLength(std::span<const Vec3> track) {
    float sum = 0;
    int count = 0;
    for (std::size_t k = 0; k < track.size(); ++k) {
        const float distance = Length(track[(k + 1) % track.size()] - track[k]);
        // Cells that coincide are left out, so a track that repeats its first cell at the end does
        // not lower the mean. Without any distance to measure the result is 0.8.
        if (distance < 0.01f) continue;
        sum += distance;
        ++count;
    }
    return count > 0 ? sum / static_cast<float>(count) : 0.8f;
}

void LudoCloseUp::Show(Object& target) {
    if (!close || !wide) return;
    // Focus reads `plane`, so this has to come before the measurements below.
    plane = target;

    const Object& start = (shot == Shot::Idle ? wide : close)->Owner();
    const Vec3 toFocus = start.PointToLocal(Focus());
    // The floor keeps the division below and the ratio of depths in PushIn valid when the focus is
    // level with the camera or behind it.
    startDepth = std::max(toFocus.z, 0.01f);
    startRay = toFocus / startDepth;
    fromRot = start.Rotation();
    trackingRotation = Euler(Pitch, EulerAngles(wide->Owner().Rotation()).y, 0);
    // Half the view's height at that depth is 3.45 cells. With cells of 0.8 and a field of view of
    // 60 degrees that is 2.76 / 0.577, or about 4.8. The minimum keeps a camera that is already
    // nearer from backing away.
    closeDepth = std::min(startDepth, CellsInView * cell / std::tan(wide->fieldOfView / 2 * DegToRad));

    close->Settings() = wide->Settings();
    close->Owner().SetPosition(start.Position()).SetRotation(fromRot);
    blendT = 0;
    shot = Shot::In;
    Use(close.Get(), wide.Get());
}

void LudoCloseUp::Hide() {
    // A second call on the way out would restart the blend, so it does nothing.
    if (shot == Shot::Idle || shot == Shot::Out || !close || !wide) return;
    plane = nullptr;
    fromPos = close->Owner().Position();
    fromRot = close->Owner().Rotation();
    blendT = 0;
    shot = Shot::Out;
}

void LudoCloseUp::Cancel() {
    // While idle the cameras are not this component's: another board may have put its own in view.
    if (shot == Shot::Idle) return;
    plane = nullptr;
    shot = Shot::Idle;
    Use(wide.Get(), close.Get());
}

void LudoCloseUp::LateUpdate() {
    if (shot == Shot::Idle || !close || !wide) return;
    if (shot == Shot::Out) {
        PullOut();
    } else if (plane && plane->ActiveInHierarchy()) {
        // This also serves Follow: the blend stays at 1, and the camera keeps a fixed angle and
        // depth to the plane as it moves.
        PushIn();
    } else {
        Hide();
    }
}

void LudoCloseUp::OnDestroy() {
    Cancel();
}

Vec3 LudoCloseUp::Focus() const {
    return plane->Position() + Axis::Up * (FocusLift * cell);
}

void LudoCloseUp::PushIn() {
    blendT = std::min(blendT + Clock::Delta() / PushSeconds, 1.f);
    const float eased = Ease(blendT);
    const Quat rotation = Slerp(fromRot, trackingRotation, eased);
    // The depth shrinks by equal ratios, so the zoom looks even: halfway from 16 to 4 it is 8, not
    // 10.
    const float depth = startDepth * std::pow(closeDepth / startDepth, eased);
    // At blend 0 this is the recorded offset, so the first frame does not jump. The focus is
    // centred at a blend of about 0.85.
    const Vec3 ray = Lerp(startRay, Axis::Forward, Ease(AimLead * blendT)) * depth;
    close->Owner().SetPosition(Focus() - rotation * ray).SetRotation(rotation);
    if (blendT >= 1) shot = Shot::Follow;
}

void LudoCloseUp::PullOut() {
    blendT += Clock::Delta() / ReturnSeconds;
    const float eased = Ease(blendT);
    // The goal is read anew every frame, so the return also meets a wide camera that has moved.
    const Object& goal = wide->Owner();
    close->Owner()
        .SetPosition(Lerp(fromPos, goal.Position(), eased))
        .SetRotation(Slerp(fromRot, goal.Rotation(), eased));
    if (blendT >= 1) Cancel();
}

void LudoCloseUp::Use(Camera* next, Camera* last) const {
    if (last) {
        last->isMain = false;
        last->SetEnabled(false);
    }
    if (!next) return;
    if (frame) frame(*next);
    next->isMain = true;
    next->SetEnabled(true);
}

}  // namespace ludo
