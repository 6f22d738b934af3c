#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x right, y up, z forward. Angles are degrees unless a name says otherwise.
namespace ludo {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Mat4 = glm::mat4;
using Quat = glm::quat;  ///< `Quat{}` is no rotation.

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Tau = 2 * Pi;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Left{-1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Down{0, -1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Vec3 Back{0, 0, -1};
}  // namespace Axis

// Numbers

/// Unlike std::clamp this allows `low` > `high`: a value below `low` gives `low`, else one above `high` gives `high`.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.f, 1.f);
}

/// For numbers, vectors and colours.
template <class T>
constexpr T LerpUnclamped(T from, std::type_identity_t<T> to, float t) {
    static_assert(!std::is_integral_v<T>, "write the first value as a float");
    return from + (to - from) * t;
}

/// `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(T from, std::type_identity_t<T> to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between `from` and `to`, clamped to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// 3t² − 2t³, with `t` clamped to 0..1.
constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return static_cast<int>(std::lrint(value));
}

inline int FloorToInt(double value) {
    return static_cast<int>(std::floor(value));
}

inline int CeilToInt(double value) {
    return static_cast<int>(std::ceil(value));
}

/// `value` wrapped into 0..length, also when it is negative.
float Repeat(double value, float length);
/// Runs from 0 to `length` and back as `value` grows.
float PingPong(double value, float length);
float MoveTowards(float from, float to, float maxStep);

// Vectors

inline float Length(Vec2 v) {
    return glm::length(v);
}

inline float Length(Vec3 v) {
    return glm::length(v);
}

inline float SqrLength(Vec2 v) {
    return glm::dot(v, v);
}

inline float SqrLength(Vec3 v) {
    return glm::dot(v, v);
}

/// A vector too short to have a direction gives zero, never NaN.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
/// The angle between two directions, 0..180.
float Angle(Vec3 from, Vec3 to);
/// One frame of a critically damped spring that reaches `to` in about `seconds`; the caller keeps `velocity`.
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float seconds, float delta);

// Rotations

/// Turns about z, then x, then y.
Quat Euler(float x, float y, float z);
Quat Euler(Vec3 degrees);
/// The inverse of Euler, each angle in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z onto `forward` with +y as near to `up` as it can be. No direction gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
/// The shortest turn between two directions; exactly opposite ones get a half turn.
Quat FromToRotation(Vec3 from, Vec3 to);
/// Along the shorter arc; `t` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
float Angle(Quat from, Quat to);
/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

// Colours

/// Channels run 0..1 in sRGB (more for emission); alpha is not premultiplied.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Each colour channel times `k`; alpha is kept.
    constexpr Color Shaded(float k) const { return {r * k, g * k, b * k, a}; }
    /// Every channel, alpha too, moved towards 1 by `k`.
    constexpr Color Lightened(float k) const {
        return {r + (1 - r) * k, g + (1 - g) * k, b + (1 - b) * k, a + (1 - a) * k};
    }

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
    friend constexpr bool operator==(Color, Color) = default;

    static const Color White, Black, Clear;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

/// A colour at 8 bits a channel.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    /// Clamps and rounds each channel.
    static constexpr Color32 From(Color c) {
        constexpr auto byte = [](float v) { return static_cast<std::uint8_t>(v > 0 ? Clamp01(v) * 255 + 0.5f : 0); };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }
    constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

    friend constexpr bool operator==(Color32, Color32) = default;
};

// Shapes

/// (x, y) is the bottom left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr float Right() const { return x + width; }
    constexpr float Top() const { return y + height; }
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {Right(), Top()}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Empty() const { return width <= 0 || height <= 0; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Top(); }
    /// Empty when the two do not overlap.
    Rect Intersection(const Rect& other) const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// A box along the axes.
struct Bounds {
    Vec3 min, max;

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec3 Center() const { return (min + max) / 2.f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() / 2.f; }
    void Include(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    /// The box around this one after it has been moved by `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = Axis::Forward;  ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
    /// How far ahead the ray meets the plane through `point`, if it does.
    std::optional<float> HitPlane(Vec3 point, Vec3 normal) const;
};

}  // namespace ludo
