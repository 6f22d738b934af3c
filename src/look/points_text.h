#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// How every screen writes points.
namespace ludo {

/// A gain or a loss: "+5", "0" or "-5".
std::string Signed(std::int64_t points);

/// "积分", followed by `gap` and the balance unless that is negative, which means not yet known.
std::string PointsText(int balance, std::string_view gap = " ");

}  // namespace ludo
