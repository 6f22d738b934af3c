#pragma once

#include <cstdint>

/// The frame's time. It moves only through Advance, so a test can run an hour in a second.
namespace ludo::Clock {

/// A longer frame counts as this much game time, so that a hitch does not skip an animation.
inline constexpr double LongestFrame = 1.0 / 3;

/// Game seconds since the start, and those of the current frame.
double Now();
float Delta();

/// Real seconds since the start, and those of the current frame.
double RealNow();
float RealDelta();

std::int64_t Frame();

/// Begins a frame that comes `seconds` after the last one.
void Advance(double seconds);

}  // namespace ludo::Clock
