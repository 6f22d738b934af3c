#pragma once

#include <chrono>
#include <utility>

namespace ludo {

/// Measures time as it really passes, whatever the Clock says.
class Stopwatch {
public:
    double Seconds() const { return Span{Steady::now() - start}.count(); }
    double Milliseconds() const { return Seconds() * 1000; }

    /// The seconds so far; it starts again.
    double Lap() {
        const Steady::time_point now = Steady::now();
        return Span{now - std::exchange(start, now)}.count();
    }

private:
    using Steady = std::chrono::steady_clock;
    using Span = std::chrono::duration<double>;

    Steady::time_point start = Steady::now();
};

}  // namespace ludo
