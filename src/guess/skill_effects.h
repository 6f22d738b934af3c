#pragma once

#include <string_view>

namespace ludo {

/// What the card of that name does, in one line.
std::string_view SkillEffect(std::string_view name, bool india);

}  // namespace ludo
