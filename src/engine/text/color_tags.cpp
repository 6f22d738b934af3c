/*
 * Scans the text once with a stack of open colours, so that a closing tag returns to the colour
 * round it. Each step takes either a whole tag, or one character together with its colour, which
 * keeps the two results in step.
 */
#include "engine/text/color_tags.h"

#include <charconv>

#include "engine/core/utf.h"

namespace ludo {
namespace {

constexpr std::string_view Opening = "<color=#";
constexpr std::string_view Closing = "</color>";

/// Reads the opening tag at `offset` and moves past it, if there is one.
std::optional<Color32> ReadOpening(std::string_view text, std::size_t& offset) {
    if (!text.substr(offset).starts_with(Opening)) return std::nullopt;
    const std::string_view rest = text.substr(offset + Opening.size());
    std::uint32_t value = 0;
    const auto digits =
        static_cast<std::size_t>(std::from_chars(rest.data(), rest.data() + rest.size(), value, 16).ptr - rest.data());
    // Parsing stops at the first character that is no hex digit, and `offset` is untouched until
    // the whole tag has proved well formed.
    if ((digits != 6 && digits != 8) || !rest.substr(digits).starts_with('>')) return std::nullopt;

    offset += Opening.size() + digits + 1;
    // Six digits get full alpha, FF8000 becoming FF8000FF, so the same shifts serve both forms.
    if (digits == 6) value = value << 8 | 0xFF;
    const auto byte = [&](int shift) { return static_cast<std::uint8_t>(value >> shift); };
    return Color32{byte(24), byte(16), byte(8), byte(0)};
}

}  // namespace

ColoredText ParseColorTags(std::string_view text) {
    ColoredText result;
    std::vector<Color32> open;
    for (std::size_t offset = 0; offset < text.size();) {
        if (const auto color = ReadOpening(text, offset)) {
            open.push_back(*color);
        } else if (!open.empty() && text.substr(offset).starts_with(Closing)) {
            open.pop_back();
            offset += Closing.size();
        } else {
            result.characters += Utf::Next(text, offset);
            result.colors.push_back(open.empty() ? std::nullopt : std::optional{open.back()});
        }
    }
    return result;
}

}  // namespace ludo
