#pragma once

#include <array>
#include <string_view>

#include "engine/core/math.h"

/// How the screens name and colour the seats 0..3. The pieces on the boards have colours of their own.
namespace ludo::SeatStyle {

inline constexpr std::array<std::string_view, 4> SeatNames{"黄", "蓝", "红", "绿"};

inline constexpr std::array<Color, 4> SeatColors{{
    {0.96f, 0.77f, 0.26f},
    {0.23f, 0.51f, 0.96f},
    {0.94f, 0.27f, 0.27f},
    {0.13f, 0.77f, 0.37f},
}};

}  // namespace ludo::SeatStyle
