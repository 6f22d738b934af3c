#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace ludo::server {

using Millis = std::chrono::milliseconds;
using Time = std::chrono::sys_time<Millis>;

/// Such as "2024-05-01 12:30:00", in the time zone of the server.
std::string LocalTimeText(Time time);

/// The server's calendar time. It never runs backwards, whatever happens to the system's clock.
class Clock {
public:
    Clock(bool isManual, std::optional<Time> start)
        : manual(isManual), origin(start.value_or(std::chrono::floor<Millis>(std::chrono::system_clock::now()))) {}

    Time Now() const {
        return origin + std::chrono::floor<Millis>(manual ? advanced : std::chrono::steady_clock::now() - startedAt);
    }

    bool IsManual() const { return manual; }
    /// Moves a manual clock.
    void Advance(std::chrono::nanoseconds time) { advanced += time; }

private:
    bool manual;
    Time origin;
    std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
    std::chrono::nanoseconds advanced{};
};

}  // namespace ludo::server
