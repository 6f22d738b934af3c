#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/format.h>

/// Diagnostics, on standard error. Safe to call from any thread.
namespace ludo::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

/// Also hands every line to `listener`, until another (or none) is set.
void Listen(std::function<void(Level, std::string_view)> listener);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `callback`; whatever it throws is logged as an error in `where` and goes no further.
template <class Callback>
void Guarded(std::string_view where, Callback&& callback) noexcept {
    try {
        callback();
    } catch (const std::exception& error) {
        Error("Exception in {}: {}", where, error.what());
    } catch (...) {
        Error("Exception of an unknown type in {}", where);
    }
}

}  // namespace ludo::Log
