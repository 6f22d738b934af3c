#pragma once

#include <utility>

#include "engine/core/log.h"

namespace ludo {

/// Runs a callback when its scope ends: also when a task is stopped in the middle of a wait. What it throws, as for
/// an object that has gone meanwhile, is logged.
template <class Callback>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Callback onExit) : callback(std::move(onExit)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { Log::Guarded("the end of a scope", callback); }

private:
    Callback callback;
};

/// Holds a busy flag up until the scope ends: `const auto sending = Raise(busy);`.
inline auto Raise(bool& flag) {
    flag = true;
    return ScopeExit{[&flag] { flag = false; }};
}

}  // namespace ludo
