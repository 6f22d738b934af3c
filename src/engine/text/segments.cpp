/*
 * Uses ICU to find where a text may be divided, which way its characters run, and what digits are
 * worth. ICU counts in UTF-16 units and the callers in code points, so for the first two the text
 * is converted and the answers are mapped back through the table of starts.
 */
#include "engine/text/segments.h"

#include <algorithm>
#include <array>
#include <string>

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

namespace ludo {
namespace {

/// The text as ICU takes it.
struct Utf16 {
    explicit Utf16(std::u32string_view text) {
        for (const char32_t character : text) {
            // U+1F600 takes two units, so with an "a" after it the starts are 0, 2 and 3.
            starts.push_back(Length());
            if (U_IS_BMP(character)) {
                units += static_cast<char16_t>(character);
            } else {
                units += U16_LEAD(character);
                units += U16_TRAIL(character);
            }
        }
        starts.push_back(Length());
    }

    int Length() const { return static_cast<int>(units.size()); }

    std::u16string units;
    std::vector<int> starts;  ///< Of each code point, and the end.
};

UBreakIterator* Breaker(Boundary kind) {
    // Indexed by the value of `Boundary`, so the order here has to follow that enumeration.
    constexpr std::array Types{UBRK_CHARACTER, UBRK_WORD, UBRK_LINE};
    // The breakers stay open and are shared between calls, and each holds the text it is working
    // on, so calls must not overlap.
    static std::array<icu::LocalUBreakIteratorPointer, Types.size()> breakers;
    const auto index = static_cast<std::size_t>(kind);
    if (breakers[index].isNull()) {
        UErrorCode status = U_ZERO_ERROR;
        breakers[index].adoptInstead(ubrk_open(Types[index], "", nullptr, 0, &status));
    }
    return breakers[index].getAlias();
}

bool IsHangul(char32_t character) {
    return uscript_hasScript(static_cast<UChar32>(character), USCRIPT_HANGUL) &&
           u_isalpha(static_cast<UChar32>(character));
}

}  // namespace

std::vector<bool> FindBoundaries(std::u32string_view text, Boundary kind) {
    UBreakIterator* breaker = Breaker(kind);
    // The start and the end remain boundaries, since the loop sets only what lies between. Without
    // a breaker every position counts as one.
    std::vector<bool> boundaries(text.size() + 1, true);
    if (!breaker) return boundaries;

    const Utf16 utf16{text};
    UErrorCode status = U_ZERO_ERROR;
    // The breaker refers to `utf16` without copying it, so the units must outlive the loop. A
    // later call sets its own text before it iterates.
    ubrk_setText(breaker, utf16.units.data(), utf16.Length(), &status);
    int next = ubrk_next(breaker);
    for (std::size_t i = 1; i < text.size(); ++i) {
        const bool found = utf16.starts[i] == next;
        // Starts and breaks both ascend, so one pass pairs them up. `next` moves on only at a
        // match, which relies on breaks falling on the starts of code points.
        if (found) next = ubrk_next(breaker);
        // Refusing a line break between two Hangul letters keeps Korean words whole. The break has
        // been consumed by then, so the later ones still match.
        boundaries[i] = found && !(kind == Boundary::Line && IsHangul(text[i - 1]) && IsHangul(text[i]));
    }
    return boundaries;
}

std::vector<std::uint8_t> BidiLevels(std::u32string_view text) {
    std::vector<std::uint8_t> levels(text.size());
    if (text.empty()) return levels;

    const Utf16 utf16{text};
    const icu::LocalUBiDiPointer bidi{ubidi_open()};
    UErrorCode status = U_ZERO_ERROR;
    // The first strongly directed character sets the base direction, left to right if there is
    // none. In the levels, even means left to right and odd right to left.
    ubidi_setPara(bidi.getAlias(), utf16.units.data(), utf16.Length(), UBIDI_DEFAULT_LTR, nullptr, &status);
    const UBiDiLevel* unitLevels = ubidi_getLevels(bidi.getAlias(), &status);
    // On failure the levels stay 0, so the text is treated as left to right.
    if (U_FAILURE(status)) return levels;
    for (std::size_t i = 0; i < text.size(); ++i) levels[i] = unitLevels[utf16.starts[i]];
    return levels;
}

std::optional<int> DigitValue(char32_t character) {
    // ICU gives -1 for what is no decimal digit. Digits of other scripts count too: U+0663 gives
    // 3.
    const int value = u_charDigitValue(static_cast<UChar32>(character));
    return value >= 0 ? std::optional{value} : std::nullopt;
}

}  // namespace ludo
