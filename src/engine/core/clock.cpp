#include "engine/core/clock.h"

#include <algorithm>
#include <chrono>

namespace ludo::Clock {
namespace {

double now = 0;
double realNow = 0;
float delta = 0;
float realDelta = 0;
std::int64_t frame = 0;
std::function<std::int64_t()> unixSource;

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

std::int64_t UnixMs() {
    if (unixSource) return unixSource();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Advance(double seconds) {
    const double capped = std::min(seconds, LongestFrame);
    now += capped;
    realNow += seconds;
    delta = static_cast<float>(capped);
    realDelta = static_cast<float>(seconds);
    ++frame;
}

void SetUnixSource(std::function<std::int64_t()> source) {
    unixSource = std::move(source);
}

}  // namespace ludo::Clock
