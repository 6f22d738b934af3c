#include "board/effects/die_flight.h"

#include "engine/core/random.h"

namespace ludo {
namespace {

constexpr int RestSalt = 0x5BD1E995;
/// How far from the board's centre it may land, and how far from there it may start, along x and z.
constexpr float LandingReach = 1.15f;
constexpr float StartReach = 0.8f;
constexpr float DropHeight = 1.35f;
constexpr float ArcHeight = 0.85f;

float Within(Random& random, float reach) {
    return random.Range(-reach, reach);
}

}  // namespace

// The order of the draws is part of what all players agree on. Braces evaluate from left to right.
DieFlight::DieFlight(int seed, int face, float restHeight) {
    Random rest{seed ^ RestSalt};
    end = Vec3{Within(rest, LandingReach), restHeight, Within(rest, LandingReach)};
    upright = AngleAxis(rest.Value() * 360, Axis::Up) * FromToRotation(FaceAxis.at(face), Axis::Up);

    Random path{seed};
    start = end + Vec3{Within(path, StartReach), DropHeight, Within(path, StartReach)};
    const Vec3 axis{Within(path, 1), Within(path, 1), Within(path, 1)};
    spinAxis = SqrLength(axis) < 0.01f ? Axis::Up : Normalized(axis);
    turns = 2 + path.Below(3);
}

Vec3 DieFlight::PositionAt(float progress) const {
    return Lerp(start, end, SmoothStep(progress)) + Axis::Up * (ArcHeight * std::sin(Pi * progress));
}

Quat DieFlight::RotationAt(float progress) const {
    return AngleAxis((1 - SmoothStep(progress)) * static_cast<float>(turns) * 360, spinAxis) * upright;
}

}  // namespace ludo
