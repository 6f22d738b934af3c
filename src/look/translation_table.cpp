/*
 * Loads a tab-separated table and translates with it, first by looking up the whole text, then
 * phrase by phrase. The constructor fills `exact` and derives `phrases` from it. The two must hold
 * the same keys, because replacing a phrase also asks `exact` about the characters beside it.
 */
#include "look/translation_table.h"

#include <algorithm>

#include "engine/core/utf.h"

namespace ludo {
namespace {

/// The only single characters that are words by themselves.
constexpr std::u32string_view SeatWords = U"黄蓝红绿";

// There is no escape for the backslash itself: one before n or t is always replaced.
std::string Unesc(std::string_view text) {
    return ReplaceAll(ReplaceAll(std::string{text}, "\\n", "\n"), "\\t", "\t");
}

std::string_view TakeLine(std::string_view& rest) {
    const std::string_view line = rest.substr(0, rest.find_first_of("\r\n"));
    // Drops a single line-break character, so "\r\n" yields an extra empty line, which the
    // constructor skips for want of a tab. The minimum covers a last line without a break.
    rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    return line;
}

}  // namespace

bool HasHan(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        if (Han(Utf::Next(text, offset))) return true;
    }
    return false;
}

TranslationTable::TranslationTable(std::string_view file) {
    while (!file.empty()) {
        const std::string_view line = TakeLine(file);
        const std::size_t tab = line.find('\t');
        // Empty keys must stay out: ReplaceBounded would find one at every position and never
        // finish.
        if (line.starts_with('#') || tab == line.npos || tab == 0 || tab + 1 == line.size()) continue;
        exact[Unesc(line.substr(0, tab))] = Unesc(line.substr(tab + 1));
    }

    for (const auto& [key, value] : exact) phrases.push_back({Utf::Decode(key), Utf::Decode(value)});
    // Sizes count characters, not bytes. Ties are settled by key because the map's own order is
    // unspecified.
    std::ranges::sort(phrases, [](const Phrase& a, const Phrase& b) {
        return a.key.size() != b.key.size() ? a.key.size() > b.key.size() : a.key < b.key;
    });
}

std::optional<std::string> TranslationTable::Translate(std::string_view source) const {
    if (const auto entry = exact.find(std::string{source}); entry != exact.end()) return entry->second;
    if (!HasHan(source)) return std::nullopt;

    std::u32string text = Utf::Decode(source);
    for (const Phrase& phrase : phrases) ReplaceBounded(text, phrase);
    // A word that a language leaves out is entered as a space (" 次" as " "), which must not linger at the end.
    if (!source.ends_with(' ')) text.erase(text.find_last_not_of(U' ') + 1);
    return Utf::Encode(text);
}

void TranslationTable::ReplaceBounded(std::u32string& text, const Phrase& phrase) const {
    for (std::size_t at = text.find(phrase.key); at != text.npos; at = text.find(phrase.key, at)) {
        if (Bounded(text, at, phrase.key.size())) {
            text.replace(at, phrase.key.size(), phrase.value);
            // Goes on behind the inserted value, so a translation that contains its own key is not
            // replaced again.
            at += phrase.value.size();
        } else {
            at += phrase.key.size();
        }
    }
}

bool TranslationTable::Bounded(std::u32string_view text, std::size_t at, std::size_t length) const {
    // A lone Chinese character is usually part of a longer word, so only the seat colours are
    // replaced by themselves.
    if (length == 1 && Han(text[at]) && SeatWords.find(text[at]) == SeatWords.npos) return false;

    const std::size_t after = at + length;
    // Widens to the whole run of Chinese on both sides, and each side must be an entry in full.
    // With entries for "前进" and "红", the phrase "前进" is replaced in "红前进" but not in "大红前进", where
    // "大红" has no entry.
    std::size_t first = at;
    while (first > 0 && Han(text[first - 1])) --first;
    std::size_t end = after;
    while (end < text.size() && Han(text[end])) ++end;
    return OpenEdge(text.substr(first, at - first)) && OpenEdge(text.substr(after, end - after));
}

bool TranslationTable::OpenEdge(std::u32string_view touching) const {
    return touching.empty() || exact.contains(Utf::Encode(touching));
}

}  // namespace ludo
