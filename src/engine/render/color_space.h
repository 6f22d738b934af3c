#pragma once

#include <algorithm>

#include "engine/core/math.h"

namespace ludo {

inline float SrgbToLinear(float value) {
    if (value == 1) return 1;
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

inline float LinearToSrgb(float value) {
    if (value == 1) return 1;
    return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
}

/// A hue in sRGB times a strength in linear light, which is its largest channel.
inline Vec3 EmissionToLinear(Color color) {
    const float peak = std::max({color.r, color.g, color.b});
    if (!(peak > 0)) return {};
    return peak * Vec3{SrgbToLinear(color.r / peak), SrgbToLinear(color.g / peak), SrgbToLinear(color.b / peak)};
}

/// A colour beyond 1 keeps its hue.
inline Vec3 ToLinear(Color color) {
    if (std::max({color.r, color.g, color.b}) > 1) return EmissionToLinear(color);
    return {SrgbToLinear(color.r), SrgbToLinear(color.g), SrgbToLinear(color.b)};
}

inline Vec4 ToLinearWithAlpha(Color color) {
    return {ToLinear(color), Clamp01(color.a)};
}

}  // namespace ludo
