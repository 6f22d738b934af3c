/*
 * Turns wheel and touch input into camera steps for a board. Read averages the movement of the
 * fingers that are down, and Pinch compares the gap between the first two with a stored one. A
 * gesture starts with two fingers and holds until none is down.
 */
#include "board/orbit_gesture.h"

#include <array>
#include <utility>

#include "engine/canvas/ui.h"
#include "engine/platform/input.h"

namespace ludo {
namespace {

constexpr float WheelStep = 1.1f;
constexpr float LeastNotch = 0.01f;
constexpr float LeastFingerDistance = 1;
constexpr float LeastPinchStep = 2;

}  // namespace

Vec3 OrbitOffset(Vec3 offset, float yaw, float pitch) {
    const Vec3 turned = AngleAxis(yaw, Axis::Up) * offset;
    const Vec3 side = glm::cross(Axis::Up, turned);
    // For an offset straight up, the cross product is near zero and cannot be normalized, so Right
    // stands in.
    return AngleAxis(pitch, SqrLength(side) < 0.0001f ? Axis::Right : Normalized(side)) * turned;
}

float WheelZoom() {
    const float notches = Input::Wheel().y;
    if (std::abs(notches) <= LeastNotch || Ui::IsPointerOver(Pointer::MouseId)) return 1;
    return notches > 0 ? WheelStep : 1 / WheelStep;
}

std::optional<OrbitGesture::Motion> OrbitGesture::Read(bool locked) {
    std::array<Vec2, 2> first{};
    Vec2 moved{0};
    int count = 0;
    for (const Pointer& finger : Input::Touches()) {
        if (!finger.down) continue;
        if (count < 2) first[count] = finger.position;
        ++count;
        moved += finger.delta;
        locked = locked || Ui::IsPointerOver(finger.id);
    }

    if (count < 2 && !inGesture) return std::nullopt;
    inGesture = count > 0;
    if (count < 2 || locked) {
        // Makes the next pinch start from 1 instead of jumping.
        pinchDistance.reset();
        return Motion{};
    }
    return Motion{moved / static_cast<float>(count), Pinch(Length(first[0] - first[1]))};
}

float OrbitGesture::Pinch(float distance) {
    if (distance < LeastFingerDistance) return 1;
    if (!pinchDistance) pinchDistance = distance;
    // Changes under the step leave the stored distance alone, so a slow pinch adds up: 100 to 101
    // gives 1, then 102 gives 1.02.
    if (std::abs(distance - *pinchDistance) < LeastPinchStep) return 1;
    return distance / std::exchange(*pinchDistance, distance);
}

}  // namespace ludo
