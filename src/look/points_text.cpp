/*
 * Formats point changes and balances as text; fmt writes the minus itself, so only gains need a
 * sign.
 */
#include "look/points_text.h"

#include <fmt/format.h>

namespace ludo {

std::string Signed(std::int64_t points) {
    return fmt::format("{}{}", points > 0 ? "+" : "", points);
}

std::string PointsText(int balance, std::string_view gap) {
    return balance < 0 ? "积分" : fmt::format("积分{}{}", gap, balance);
}

}  // namespace ludo
