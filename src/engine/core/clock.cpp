/*
 * Keeps game time and real time side by side; Advance sets them together, so the getters agree
 * throughout a frame.
 */
#include "engine/core/clock.h"

#include <algorithm>

namespace ludo::Clock {
namespace {

double now = 0;
double realNow = 0;
float delta = 0;
float realDelta = 0;
std::int64_t frame = 0;

}  // namespace

double Now() {
    return now;
}

float Delta() {
    return delta;
}

double RealNow() {
    return realNow;
}

float RealDelta() {
    return realDelta;
}

std::int64_t Frame() {
    return frame;
}

void Advance(double seconds) {
    // After a frame of 2 seconds game time has moved by 1/3 and real time by 2; the difference is
    // not caught up later.
    const double capped = std::min(seconds, LongestFrame);
    now += capped;
    realNow += seconds;
    delta = static_cast<float>(capped);
    realDelta = static_cast<float>(seconds);
    ++frame;
}

}  // namespace ludo::Clock
