#pragma once

#include <string_view>

#include "engine/render/sprite.h"

namespace ludo::LudoSkillIcon {

/// The colour of the skill of that name; grey for any other name.
Color Tint(std::string_view name);
/// The card picture of the skill of that name; none when there is none. The name may come from the server: one that
/// could lead to any other file gives none.
TexturePtr Picture(std::string_view name);
/// A white disc.
const SpritePtr& Disc();
/// The backpack's picture, or a painted one when that is missing.
const SpritePtr& Backpack();

}  // namespace ludo::LudoSkillIcon
