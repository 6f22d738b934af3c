#pragma once

#include <array>

#include "engine/core/math.h"

/// How the screens colour the seats 0..3. The pieces on the boards have colours of their own.
namespace ludo::SeatStyle {

inline constexpr std::array<Color, 4> SeatColors{{
    {0.96f, 0.77f, 0.26f},
    {0.23f, 0.51f, 0.96f},
    {0.94f, 0.27f, 0.27f},
    {0.13f, 0.77f, 0.37f},
}};

/// The deeper colours of a seat's gem, and of the horn on its row.
inline constexpr std::array<Color, 4> SeatInk{{
    {0.96f, 0.74f, 0.22f},
    {0.25f, 0.55f, 1},
    {0.92f, 0.22f, 0.28f},
    {0.1f, 0.78f, 0.42f},
}};

}  // namespace ludo::SeatStyle
