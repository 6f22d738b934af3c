#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace ludo {

/// A random generator. Equal seeds give equal sequences on every device, which the standard library does not promise.
class Random {
public:
    explicit Random(std::int64_t seed) : state(static_cast<std::uint64_t>(seed)) {}

    /// The unseeded generator for effects. Main thread only.
    static Random& Shared();

    /// In [0, 1).
    double NextDouble();
    float Value();
    /// In [0, bound); 0 when there is no such number.
    int Below(int bound);
    float Range(float low, float high) { return low + (high - low) * Value(); }
    /// A vector of length 1.
    Vec3 Direction();
    Vec3 InUnitBall();

private:
    std::uint64_t NextBits();

    std::uint64_t state;
};

/// Smooth 2D gradient noise in about 0..1; 0.5 at whole coordinates.
float PerlinNoise(float x, float y);

}  // namespace ludo
