#pragma once

#include <string>
#include <string_view>

/// Strings are UTF-8. Lengths and cuts count UTF-16 units, as the server does, and never split a character.
namespace ludo::Utf {

/// Reads the character at `offset` and moves past it. A broken sequence reads as U+FFFD.
char32_t Next(std::string_view text, std::size_t& offset);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

int Length(std::string_view text);
/// The longest beginning of at most `units` units.
std::string Cut(std::string_view text, int units);

bool IsSpace(char32_t character);
/// Without white space of any script at either end.
std::string Trim(std::string_view text);

}  // namespace ludo::Utf

namespace ludo {

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ReplaceAll(std::string text, std::string_view part, std::string_view replacement);
/// Changes only the letters A to Z.
std::string ToLowerAscii(std::string text);

}  // namespace ludo
