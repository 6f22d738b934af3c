#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

/// Unicode's rules for reading and cutting up text.
namespace ludo {

enum class Boundary {
    Character,  ///< As a reader counts them: a letter with its marks is one.
    Word,
    Line,  ///< Also between Han characters and between Thai words, but not inside Korean words.
};

/// For each position from 0 to the length of `text`, whether such a boundary lies there.
std::vector<bool> FindBoundaries(std::u32string_view text, Boundary kind);

/// Each character's level of bidirectional embedding; odd ones run right to left. A paragraph takes the direction of
/// its first letter.
std::vector<std::uint8_t> BidiLevels(std::u32string_view text);

/// What a decimal digit of any script stands for.
std::optional<int> DigitValue(char32_t character);

}  // namespace ludo
