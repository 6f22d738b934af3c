#pragma once

#include <array>

#include "engine/core/math.h"

namespace ludo {

/// Where each face 1..6 points, in the die's own space.
inline constexpr std::array<Vec3, 7> FaceAxis{Vec3{0},    Axis::Up,   Axis::Right, Axis::Forward,
                                              Axis::Back, Axis::Left, Axis::Down};

/// The path of one throw, all of it drawn from a seed: an arc, with a few whole turns, that ends with `face` up.
struct DieFlight {
    /// `restHeight` is that of the resting die's centre.
    DieFlight(int seed, int face, float restHeight);

    /// `progress` runs from 0 to 1.
    Vec3 PositionAt(float progress) const;
    Quat RotationAt(float progress) const;

    Vec3 start;
    Vec3 end;
    Quat upright;
    Vec3 spinAxis;
    int turns = 0;
};

}  // namespace ludo
