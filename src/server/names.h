#pragma once

#include <string>
#include <string_view>

/// How players' names are written down and told apart. A name is kept as its account was given it; two names are one
/// when their `NameKey` is, and draw alike when their `NameSkeleton` is.
namespace ludo::server {

/// The longest name, in UTF-16 units of its composed form, as the game counts it.
constexpr int MaxNameLength = 16;

/// The name that a player typed as a new account keeps it: without white space at either end, and composed (NFC).
/// Refuses, with a `Refusal`, a name that is empty or too long, holds a reserved word or a quotation mark, draws as a
/// reserved name (the traditional "機器人" as "机器人"), or could pass for another or for nothing on screen:
/// - a character that shows nothing or turns the direction of what follows it (direction marks and overrides,
///   zero-width characters, the byte-order mark, line separators, fillers, the blank Braille pattern);
/// - a joiner or non-joiner that no letter follows, or one where no script or emoji needs it;
/// - the characters that stand in for one that is missing or broken, U+FFFC and U+FFFD;
/// - a space other than U+0020;
/// - more marks piled on one letter than any script needs;
/// - scripts mixed beyond the moderately restrictive level of Unicode's security mechanisms: Latin goes with any one
///   other script, such as Devanagari ("Ravi रवि") or Arabic, or with Han, Kana and Hangul as Chinese, Japanese and
///   Korean are written, but not with Cyrillic or Greek, whose letters pass for its own.
/// Joiners stay where a script or an emoji needs them (Malayalam draws one after a virama as its chillu letter, at
/// the end of a name too), and so do the tags of a flag such as England's.
/// Whether the name, or one that draws like it, is in use is the caller's to ask.
std::string NewName(std::string_view typed);

/// What names that differ only in width, composition, case or the length of a run of spaces have in common: the
/// compatibility composed form, case-folded, with the characters that show nothing left out, except the tags that tell
/// one flag from another, and every run of spaces made one.
std::string NameKey(std::string_view name);

/// What names that draw alike have in common: the confusable skeleton of Unicode's security mechanisms (UTS #39),
/// made a key, and the same again until it stays as it is: "ɑpe", Cyrillic "аре" and "APE" have the skeleton "ape",
/// "ǀeo" has "leo", Cyrillic "ВОВ" has "bob" and "Ian" has "lan". It is taken of the name as it draws, before its case
/// is folded, so names of one key may have different skeletons ("ian" does not draw as "lan").
std::string NameSkeleton(std::string_view name);

/// The text with every character that shows nothing or turns the direction of what follows spelled out, such as
/// "<U+202E>": for a terminal, where one of them could hide or reverse the rest of the line.
std::string SpellHidden(std::string_view text);

}  // namespace ludo::server
