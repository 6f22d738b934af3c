#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace ludo {

/// Turns the system's input events into ours and posts them to `Input`. Only `Window` uses it.
class SystemEvents {
public:
    /// `pixelsPerPoint` is the size of the window's own units on the `Screen`.
    void Post(const SDL_Event& event, Vec2 pixelsPerPoint);

private:
    void PostFinger(const SDL_TouchFingerEvent& finger);

    /// The system's id of each finger that is down, at the index that is our id for it.
    std::vector<std::optional<std::int64_t>> fingers;
};

}  // namespace ludo
