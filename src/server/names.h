#pragma once

#include <string>
#include <string_view>

/// How players' names are written down and told apart. A name is kept as its account was given it; two names are one
/// when their `NameKey` is.
namespace ludo::server {

/// The longest name, in UTF-16 units of its composed form, as the game counts it.
constexpr int MaxNameLength = 16;

/// The name that a player typed as a new account keeps it: without white space at either end, and composed (NFC).
/// Refuses, with a `Refusal`, a name that is empty or too long, holds a reserved word or a quotation mark, or could
/// pass for another or for nothing on screen:
/// - a character that shows nothing or turns the direction of what follows it (direction marks and overrides,
///   zero-width characters, the byte-order mark, line separators, fillers, the blank Braille pattern);
/// - a joiner or non-joiner that no letter follows, or one where no script or emoji needs it;
/// - a space other than U+0020;
/// - more marks piled on one letter than any script needs;
/// - scripts mixed beyond the highly restrictive level of Unicode's security mechanisms: Latin goes with Han, Kana
///   or Hangul, not with Cyrillic or Greek.
/// Joiners stay where a script or an emoji needs them, and so do the tags of a flag such as England's.
/// Whether the name is taken is the caller's to ask.
std::string NewName(std::string_view typed);

/// What names that differ only in width, composition or case have in common: the compatibility composed form,
/// case-folded, with the characters that show nothing left out, except the tags that tell one flag from another.
std::string NameKey(std::string_view name);

/// The text with every character that shows nothing or turns the direction of what follows spelled out, such as
/// "<U+202E>": for a terminal, where one of them could hide or reverse the rest of the line.
std::string SpellHidden(std::string_view text);

}  // namespace ludo::server
