/*
 * Implements wrapping, easing, rotations and box and ray tests. Directions pass through
 * SafeNormalized, which turns one that is too short into exactly zero; AngleAxis and LookRotation
 * test for that zero and fall back to a defined rotation.
 */
#include "engine/core/math.h"

#include <algorithm>

namespace ludo {
namespace {

constexpr float Tiny = 1e-5f;

template <class V>
V SafeNormalized(V v) {
    const float length = glm::length(v);
    return length > Tiny ? v / length : V{0};
}

}  // namespace

float Repeat(double value, float length) {
    // Reduced as a double, so a large value keeps its fraction. For -30 and 360 the floor is -1,
    // which gives 330. Narrowing to float can round up to `length` itself, so that result is
    // possible.
    return Clamp(static_cast<float>(value - std::floor(value / length) * length), 0, length);
}

float PingPong(double value, float length) {
    // For 3 with length 2, Repeat gives 3 of 4, which is 1 past the peak, so the result is 1.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec2 Normalized(Vec2 v) {
    return SafeNormalized(v);
}

Vec3 Normalized(Vec3 v) {
    return SafeNormalized(v);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Length(to - from);
    // The test for zero matters when maxStep is negative, since the division would then be by
    // zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    const Vec3 unit = Normalized(normal);
    return v - unit * glm::dot(v, unit);
}

float Angle(Vec3 from, Vec3 to) {
    // Unlike acos of the dot product, this stays accurate near 0 and 180, and the inputs need not
    // be of length 1.
    return std::atan2(Length(glm::cross(from, to)), glm::dot(from, to)) * RadToDeg;
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float seconds, float delta) {
    // The exact solution of the spring rather than a small step of it, so a long frame cannot
    // overshoot through instability. With seconds 1, no velocity, offset 1 and delta 0.5,
    // stiffness is 2, push 1 and decay 0.37, which leaves an offset of 0.74.
    const float stiffness = 2 / std::max(seconds, Tiny);
    const float decay = std::exp(-stiffness * delta);
    const Vec3 offset = from - to;
    const Vec3 push = (velocity + offset * stiffness) * delta;
    velocity = (velocity - push * stiffness) * decay;
    return to + (offset + push) * decay;
}

Quat Euler(float x, float y, float z) {
    return AngleAxis(y, Axis::Up) * AngleAxis(x, Axis::Right) * AngleAxis(z, Axis::Forward);
}

Quat Euler(Vec3 degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // In the product that Euler builds, m[2][1] is minus the sine of x. Rounding can take it just
    // past 1, where asin would give NaN, hence the clamp.
    Vec3 radians{std::asin(Clamp(-m[2][1], -1, 1)), 0, 0};
    if (std::abs(m[2][1]) < 1 - Tiny) {
        radians.y = std::atan2(m[2][0], m[2][2]);
        radians.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-m[0][2], m[0][0]);
    }
    const Vec3 degrees = radians * RadToDeg;
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{0} ? Quat{} : glm::angleAxis(degrees * DegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    const Vec3 x = Normalized(glm::cross(up, z));
    // `up` lies along `forward`, or one of them is zero, so there is no sideways axis to build
    // from.
    if (x == Vec3{0}) return FromToRotation(Axis::Forward, z);
    return glm::normalize(glm::quat_cast(glm::mat3{x, glm::cross(z, x), z}));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const Vec3 axis = glm::cross(a, b);
    if (Length(axis) > Tiny) return AngleAxis(Angle(a, b), axis);
    if (glm::dot(a, b) >= 0) return {};
    // Opposite directions leave the axis open, and any one at right angles to `a` will do. The x
    // axis is avoided when `a` is close to it, as its projection would almost vanish.
    return AngleAxis(180, ProjectOnPlane(std::abs(a.x) < 0.9f ? Axis::Right : Axis::Up, a));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float Angle(Quat from, Quat to) {
    const Quat turn = glm::conjugate(from) * to;
    // A quaternion and its negative are the same rotation; the absolute w picks the shorter turn,
    // so the result is in 0..180.
    return 2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * RadToDeg;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    return {Vec4{turn[0] * scale.x, 0}, Vec4{turn[1] * scale.y, 0}, Vec4{turn[2] * scale.z, 0}, Vec4{position, 1}};
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    // The outer max keeps the far corner from falling below the near one: spans 0..2 and 5..7 give
    // 5..5, a width of zero instead of -3.
    return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center = matrix * Vec4{Center(), 1};
    const Vec3 half = Extents();
    // Absolute values add up the furthest reach of each half side without visiting the corners. A
    // cube of side 1 turned 45 degrees about y reaches 0.71 along x and z.
    const Vec3 reach =
        glm::abs(Vec3{matrix[0]}) * half.x + glm::abs(Vec3{matrix[1]}) * half.y + glm::abs(Vec3{matrix[2]}) * half.z;
    return {center - reach, center + reach};
}

std::optional<float> Ray::HitPlane(Vec3 point, Vec3 normal) const {
    const float approach = glm::dot(direction, normal);
    // A ray almost parallel to the plane counts as missing it, which also keeps the division from
    // blowing up.
    if (std::abs(approach) < Tiny) return std::nullopt;
    const float distance = glm::dot(point - origin, normal) / approach;
    return distance >= 0 ? std::optional{distance} : std::nullopt;
}

}  // namespace ludo
