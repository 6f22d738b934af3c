#pragma once

#include <string>
#include <string_view>

/// Readies Arabic and Urdu texts for a label that draws them as they stand, from left to right.
namespace ludo::LudoLang {

/// Replaces each Arabic letter by the form that joins it to its neighbours. There are no ligatures.
std::string ShapeArabic(std::string_view text);

/// Puts each line into display order: reversed, but with runs of digits and Latin letters still reading forwards,
/// brackets facing what they enclose, and <color> tags around the same characters as before. A full stop, comma,
/// colon or slash belongs to such a run only between two of its characters: the stop in "… 6." ends the sentence.
std::string Visual(std::string_view shaped);

}  // namespace ludo::LudoLang
