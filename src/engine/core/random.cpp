/*
 * Steps a 64-bit state and scrambles it into random bits, then shapes those into numbers,
 * directions and points. PerlinNoise() scrambles lattice coordinates instead, so it needs no
 * generator and gives equal values for equal input.
 */
#include "engine/core/random.h"

#include <random>

namespace ludo {
namespace {

/// The SplitMix64 finaliser: every input bit flips about half of the output bits.
std::uint64_t Scramble(std::uint64_t bits) {
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

/// The slope of lattice point (x, y), applied to the offset from that point.
float Gradient(int x, int y, Vec2 offset) {
    static constexpr Vec2 Slopes[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    // Going through 32 unsigned bits keeps a negative y from spreading its sign over the half that
    // holds x.
    const auto point = std::uint64_t{static_cast<std::uint32_t>(x)} << 32 | static_cast<std::uint32_t>(y);
    return glm::dot(Slopes[Scramble(point) % std::size(Slopes)], offset);
}

float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

Random& Random::Shared() {
    static Random shared{std::random_device{}()};
    return shared;
}

std::uint64_t Random::NextBits() {
    return Scramble(state += 0x9e3779b97f4a7c15);
}

double Random::NextDouble() {
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

float Random::Value() {
    // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and nothing rounds up to
    // 1.
    return static_cast<float>(NextBits() >> 40) * 0x1p-24f;
}

int Random::Below(int bound) {
    return bound > 0 ? static_cast<int>(NextDouble() * bound) : 0;
}

Vec3 Random::Direction() {
    const float y = Range(-1, 1);
    const float turn = Range(0, Tau);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(turn), y, radius * std::sin(turn)};
}

Vec3 Random::InUnitBall() {
    const Vec3 direction = Direction();
    // Volume grows with the cube of the radius: a draw of 0.125 gives radius 0.5, so the inner
    // half of the radius gets its fair eighth of the points.
    return direction * std::cbrt(Value());
}

float PerlinNoise(float x, float y) {
    const int left = FloorToInt(x);
    const int bottom = FloorToInt(y);
    const Vec2 inside{x - left, y - bottom};
    const auto row = [&](int up) {
        return LerpUnclamped(Gradient(left, bottom + up, inside - Vec2{0, up}),
                             Gradient(left + 1, bottom + up, inside - Vec2{1, up}), Fade(inside.x));
    };
    return 0.5f + 0.5f * LerpUnclamped(row(0), row(1), Fade(inside.y));
}

}  // namespace ludo
