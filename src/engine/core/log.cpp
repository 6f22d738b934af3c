/*
 * Sends each line to standard error and then to the listener, if there is one. Both happen under
 * one lock, so lines from different threads do not mix.
 */
#include "engine/core/log.h"

#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/ansicolor_sink.h>

namespace ludo::Log {
namespace {

struct Output {
    Output() { logger.set_pattern("%T.%e %^%l%$ %v"); }

    // Recursive because a listener that logs enters Write again on the same thread. The sink does
    // no locking of its own and relies on this gate.
    std::recursive_mutex gate;
    spdlog::logger logger{"ludo", std::make_shared<spdlog::sinks::ansicolor_stderr_sink_st>()};
    std::function<void(Level, std::string_view)> listener;
};

Output& TheOutput() {
    // Never destroyed: destructors of statics may still log.
    static auto& output = *new Output;
    return output;
}

}  // namespace

void Write(Level level, std::string_view line) {
    // In the order of Level, whose value is the index; a new level needs an entry here.
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    Output& output = TheOutput();
    const std::scoped_lock lock{output.gate};
    output.logger.log(Levels[static_cast<int>(level)], line);
    if (output.listener) output.listener(level, line);
}

void Listen(std::function<void(Level, std::string_view)> listener) {
    Output& output = TheOutput();
    const std::scoped_lock lock{output.gate};
    output.listener = std::move(listener);
}

}  // namespace ludo::Log
