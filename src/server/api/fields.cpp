#include "server/api/fields.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include "engine/core/utf.h"
#include "server/texts.h"

namespace ludo::server {
namespace {

/// Returns what stands before the first `mark`, and leaves what follows it.
std::string_view TakeUntil(std::string_view& text, std::string_view mark) {
    const std::string_view head = text.substr(0, text.find(mark));
    text.remove_prefix(std::min(text.size(), head.size() + mark.size()));
    return head;
}

template <class T>
std::optional<T> Parse(std::string_view text, int base) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

bool IsControl(char32_t character) {
    return character < U' ' || (character >= 0x7f && character < 0xa0);
}

constexpr char32_t NonJoiner = 0x200c;
constexpr char32_t Joiner = 0x200d;
constexpr char32_t TextStyle = 0xfe0e;
constexpr char32_t EmojiStyle = 0xfe0f;
/// The free variation selectors and the vowel separator of Mongolian, which choose the letter's shape.
constexpr char32_t FirstMongolianSelector = 0x180b;
constexpr char32_t LastMongolianSelector = 0x180f;
constexpr std::uint8_t Virama = 9;
/// Vietnamese puts two on a vowel, Devanagari three on a consonant, Tibetan stacks a few more.
constexpr int MostMarksOnALetter = 4;

bool Has(char32_t character, UProperty property) {
    return u_hasBinaryProperty(static_cast<UChar32>(character), property) != 0;
}

int JoiningType(char32_t character) {
    return u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_JOINING_TYPE);
}

bool IsHidden(char32_t character) {
    const auto category = u_charType(static_cast<UChar32>(character));
    return category == U_FORMAT_CHAR || category == U_LINE_SEPARATOR || category == U_PARAGRAPH_SEPARATOR ||
           Has(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

/// A mark drawn over or under its letter. Marks that take room of their own beside it, as most vowel signs of Burmese
/// and the Indian scripts do, pile nothing up.
bool IsStackingMark(char32_t character) {
    return (U_GET_GC_MASK(static_cast<UChar32>(character)) & (U_GC_MN_MASK | U_GC_ME_MASK)) != 0;
}

/// A non-joiner between a letter that joins to its left and one that joins to its right, as in Persian, with marks
/// between them.
bool KeepsLettersApart(std::u32string_view text, std::size_t at) {
    std::size_t before = at;
    while (before > 0 && JoiningType(text[before - 1]) == U_JT_TRANSPARENT) --before;
    std::size_t after = at + 1;
    while (after < text.size() && JoiningType(text[after]) == U_JT_TRANSPARENT) ++after;
    if (before == 0 || after == text.size()) return false;
    const int left = JoiningType(text[before - 1]);
    const int right = JoiningType(text[after]);
    return (left == U_JT_LEFT_JOINING || left == U_JT_DUAL_JOINING) &&
           (right == U_JT_RIGHT_JOINING || right == U_JT_DUAL_JOINING);
}

/// A joiner inside one emoji made of several, such as a family: a pictograph, perhaps with its style or skin tone,
/// then the next pictograph.
bool JoinsPictographs(std::u32string_view text, std::size_t at) {
    std::size_t before = at;
    while (before > 0 && (text[before - 1] == EmojiStyle || Has(text[before - 1], UCHAR_EMOJI_MODIFIER))) --before;
    return before > 0 && at + 1 < text.size() && Has(text[before - 1], UCHAR_EXTENDED_PICTOGRAPHIC) &&
           Has(text[at + 1], UCHAR_EXTENDED_PICTOGRAPHIC);
}

bool IsMongolianLetter(char32_t character) {
    UErrorCode error = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(character), &error);
    return U_SUCCESS(error) && script == USCRIPT_MONGOLIAN && u_isUAlphabetic(static_cast<UChar32>(character)) != 0;
}

/// Whether the hidden character at `at` does a job that shows: the joiners where the scripts of Indian languages and
/// Persian, or emoji, need them (the rules by which domain names allow them), the two styles of an emoji, and the
/// shape selectors of Mongolian after one of its letters.
bool ShowsThere(std::u32string_view text, std::size_t at) {
    const char32_t character = text[at];
    const bool afterVirama = at > 0 && u_getCombiningClass(static_cast<UChar32>(text[at - 1])) == Virama;
    if (character == TextStyle || character == EmojiStyle) return at > 0 && Has(text[at - 1], UCHAR_EMOJI);
    if (character >= FirstMongolianSelector && character <= LastMongolianSelector)
        return at > 0 && IsMongolianLetter(text[at - 1]);
    if (character == Joiner) return afterVirama || JoinsPictographs(text, at);
    if (character == NonJoiner) return afterVirama || KeepsLettersApart(text, at);
    return false;
}

std::string Unescape(std::string_view escaped) {
    std::string text;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '%') {
            text += escaped[i] == '+' ? ' ' : escaped[i];
            continue;
        }
        const auto byte = Parse<unsigned char>(escaped.substr(i + 1, 2), 16);
        Require(byte && i + 2 < escaped.size(), Refusals::Malformed);
        text += static_cast<char>(*byte);
        i += 2;
    }
    const std::u32string characters = Utf::Decode(text);
    Require(Utf::Encode(characters) == text && std::ranges::none_of(characters, IsControl), Refusals::Malformed);
    return text;
}

}  // namespace

Fields::Fields(std::string_view encoded) {
    while (!encoded.empty()) {
        std::string_view field = TakeUntil(encoded, "&");
        std::string name = Unescape(TakeUntil(field, "="));
        values.emplace(std::move(name), Unescape(field));
    }
}

const std::string& Fields::Text(std::string_view name) const {
    static const std::string absent;
    const auto found = values.find(name);
    return found == values.end() ? absent : found->second;
}

std::string Fields::Name(std::string_view name) const {
    std::string trimmed = Utf::Trim(Text(name));
    const std::u32string characters = Utf::Decode(trimmed);
    int marks = 0;
    for (std::size_t at = 0; at < characters.size(); ++at) {
        Require(!IsHidden(characters[at]) || ShowsThere(characters, at), Refusals::NameHidden);
        marks = IsStackingMark(characters[at]) ? marks + 1 : 0;
        Require(marks <= MostMarksOnALetter, Refusals::NameMarks);
    }
    return trimmed;
}

int Fields::Number(std::string_view name, int low, int high) const {
    const std::optional<int> number = ParseInt(Text(name));
    Require(number && *number >= low && *number <= high, Refusals::Malformed);
    return *number;
}

std::string SpellHidden(std::string_view text) {
    std::string spelled;
    for (const char32_t character : Utf::Decode(text)) {
        if (IsHidden(character)) {
            spelled += fmt::format("<U+{:04X}>", static_cast<std::uint32_t>(character));
        } else {
            Utf::Append(spelled, character);
        }
    }
    return spelled;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text, 10);
}

std::optional<std::string_view> FindPart(std::string_view contentType, std::string_view body, std::string_view name) {
    TakeUntil(contentType, "boundary=");
    std::string_view boundary = TakeUntil(contentType, ";");
    if (boundary.size() >= 2 && boundary.front() == '"') boundary = boundary.substr(1, boundary.size() - 2);
    if (boundary.empty()) return std::nullopt;

    const std::string delimiter = "\r\n--" + std::string(boundary);
    TakeUntil(body, std::string_view(delimiter).substr(2));
    while (Contains(body, delimiter)) {
        std::string_view part = TakeUntil(body, delimiter);
        if (Contains(TakeUntil(part, "\r\n\r\n"), " name=\"" + std::string(name) + '"')) return part;
    }
    return std::nullopt;
}

}  // namespace ludo::server
