#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace ludo {

/// Characters, and for each the colour that a tag gave it.
struct ColoredText {
    std::u32string characters;
    std::vector<std::optional<Color32>> colors;
};

/// Takes the colour tags out. Whatever is not a well-formed tag stays as text; a span that is never closed runs on.
ColoredText ParseColorTags(std::string_view text);

}  // namespace ludo
