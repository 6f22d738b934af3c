/*
 * Formats a time as local calendar text in whole seconds, without the milliseconds.
 */
#include "server/clock.h"

#include <fmt/chrono.h>

namespace ludo::server {

std::string LocalTimeText(Time time) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(std::chrono::system_clock::to_time_t(time)));
}

}  // namespace ludo::server
