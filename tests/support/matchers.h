/*
 * Lets GoogleTest print colours and compare colours and points with a tolerance.
 */
#pragma once

#include <algorithm>
#include <ostream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/math.h"

namespace ludo {

inline void PrintTo(Color color, std::ostream* out) {
    *out << fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

/// A pixel of that colour, whatever its alpha.
MATCHER_P(Shows, color, "") {
    const Color off = arg - color;
    // The limit lies between 3/255 (0.0118), which passes, and 4/255 (0.0157), which does not.
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.015f;
}

MATCHER_P(IsAt, point, "") {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
    return Length(arg - point) < 1e-3f;
}

}  // namespace ludo
