#pragma once

#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/utf.h"

namespace ludo {

/// While it lives, a logged error (such as an exception in a callback) fails the test, and warnings are kept.
class LogWatch {
public:
    LogWatch() {
        Log::Listen([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) ADD_FAILURE() << "Logged: " << line;
            const std::scoped_lock lock{gate};
            if (level == Log::Level::Warning) warnings.emplace_back(line);
        });
    }
    ~LogWatch() { Log::Listen({}); }

    std::vector<std::string> Warnings() const {
        const std::scoped_lock lock{gate};
        return warnings;
    }

    bool Warned(std::string_view part) const {
        return std::ranges::any_of(Warnings(), [&](const std::string& line) { return Contains(line, part); });
    }

private:
    mutable std::mutex gate;
    std::vector<std::string> warnings;
};

}  // namespace ludo
