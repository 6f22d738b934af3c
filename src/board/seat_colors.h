#pragma once

#include <array>

#include "engine/core/math.h"
#include "match/rules/seat.h"

namespace ludo {

using SeatPalette = std::array<Color, SeatCount>;

/// The plastic of each seat's cells, pads and lamps on the classic board.
inline constexpr SeatPalette SeatColors{{
    {0.98f, 0.84f, 0.1f},
    {0.16f, 0.55f, 0.96f},
    {0.9f, 0.12f, 0.1f},
    {0.08f, 0.7f, 0.22f},
}};

}  // namespace ludo
