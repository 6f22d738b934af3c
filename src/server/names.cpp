#include "server/names.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>

#include "engine/core/utf.h"
#include "server/texts.h"

namespace ludo::server {
namespace {

constexpr char32_t Space = U' ';
constexpr char32_t NonJoiner = 0x200c;
constexpr char32_t Joiner = 0x200d;
constexpr char32_t TextStyle = 0xfe0e;
constexpr char32_t EmojiStyle = 0xfe0f;
/// Drawn as nothing at all, though it is neither a space nor a format character.
constexpr char32_t BlankBraille = 0x2800;
/// Stand-ins for an object that is not there and for a character that was lost, which any broken text shows alike.
constexpr char32_t ObjectStandIn = 0xfffc;
constexpr char32_t LostCharacter = 0xfffd;
/// The free variation selectors and the vowel separator of Mongolian, which choose the letter's shape.
constexpr char32_t FirstMongolianSelector = 0x180b;
constexpr char32_t LastMongolianSelector = 0x180f;
/// The tags that spell a region after a black flag, and the one that ends them.
constexpr char32_t FirstTag = 0xe0020;
constexpr char32_t LastTag = 0xe007e;
constexpr char32_t CancelTag = 0xe007f;
constexpr std::uint8_t Virama = 9;
constexpr char32_t MalayalamVirama = 0x0d4d;
/// The consonants that Malayalam draws as a chillu letter when a virama and a joiner follow them: ṇa, na, ra, la, ḷa
/// and ka. The chillu letters encoded on their own came later; older text spells them so.
constexpr std::u32string_view ChilluConsonants = U"\u0d23\u0d28\u0d30\u0d32\u0d33\u0d15";
/// At most this many rounds of skeleton and key, in case a name never settles: every character settles within four.
constexpr int SkeletonRounds = 8;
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

bool IsOtherSpace(char32_t character) {
    return character != Space && u_charType(static_cast<UChar32>(character)) == U_SPACE_SEPARATOR;
}

bool IsTag(char32_t character) {
    return character >= FirstTag && character <= LastTag;
}

bool IsLetter(char32_t character) {
    return u_isalpha(static_cast<UChar32>(character)) != 0;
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

/// A joiner after a virama changes how the consonants around it are drawn, so a letter must follow it: at the end of
/// a name it would look the same as the name without it.
bool JoinsConsonants(std::u32string_view text, std::size_t at) {
    return at > 0 && u_getCombiningClass(static_cast<UChar32>(text[at - 1])) == Virama && at + 1 < text.size() &&
           IsLetter(text[at + 1]);
}

/// A joiner after a Malayalam consonant and its virama draws the chillu letter, whatever follows, while the same
/// without it draws the virama.
bool MakesChillu(std::u32string_view text, std::size_t at) {
    return at >= 2 && text[at - 1] == MalayalamVirama &&
           ChilluConsonants.find(text[at - 2]) != std::u32string_view::npos;
}

/// One of the tags of a flag such as England's: an emoji, at least one tag, and the tag that ends them.
bool InFlag(std::u32string_view text, std::size_t at) {
    std::size_t first = at;
    while (first > 0 && IsTag(text[first - 1])) --first;
    std::size_t end = at;
    while (end < text.size() && IsTag(text[end])) ++end;
    std::size_t base = first;
    if (base > 1 && text[base - 1] == EmojiStyle) --base;
    return end > first && end < text.size() && text[end] == CancelTag && base > 0 && Has(text[base - 1], UCHAR_EMOJI);
}

bool IsMongolianLetter(char32_t character) {
    UErrorCode error = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(character), &error);
    return U_SUCCESS(error) && script == USCRIPT_MONGOLIAN && u_isUAlphabetic(static_cast<UChar32>(character)) != 0;
}

/// Whether the hidden character at `at` does a job that shows: the joiners where the scripts of Indian languages and
/// Persian, or emoji, need them (the rules by which domain names allow them), a Malayalam chillu, the two styles of an
/// emoji, the tags of a flag, and the shape selectors of Mongolian after one of its letters.
bool ShowsThere(std::u32string_view text, std::size_t at) {
    const char32_t character = text[at];
    if (character == TextStyle || character == EmojiStyle) return at > 0 && Has(text[at - 1], UCHAR_EMOJI);
    if (character >= FirstMongolianSelector && character <= LastMongolianSelector)
        return at > 0 && IsMongolianLetter(text[at - 1]);
    if (IsTag(character) || character == CancelTag) return InFlag(text, at);
    if (character == Joiner) return JoinsConsonants(text, at) || MakesChillu(text, at) || JoinsPictographs(text, at);
    if (character == NonJoiner) return JoinsConsonants(text, at) || KeepsLettersApart(text, at);
    return false;
}

icu::UnicodeString Unicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string Utf8(const icu::UnicodeString& text) {
    std::string result;
    text.toUTF8String(result);
    return result;
}

const icu::Normalizer2& Form(const icu::Normalizer2* (*instance)(UErrorCode&)) {
    UErrorCode error = U_ZERO_ERROR;
    const icu::Normalizer2* form = instance(error);
    if (U_FAILURE(error) || form == nullptr)
        throw std::runtime_error(fmt::format("Unicode normalization is not available: {}", u_errorName(error)));
    return *form;
}

std::string Normalize(const icu::Normalizer2& form, std::string_view text) {
    UErrorCode error = U_ZERO_ERROR;
    const icu::UnicodeString normal = form.normalize(Unicode(text), error);
    if (U_FAILURE(error)) throw std::runtime_error(fmt::format("Unicode normalization failed: {}", u_errorName(error)));
    return Utf8(normal);
}

/// Checks nothing but how scripts mix; its skeletons do not depend on the checks. ICU lets threads share one that
/// nobody changes.
const USpoofChecker& Checker() {
    static const std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> checker = [] {
        UErrorCode error = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> made(uspoof_open(&error), &uspoof_close);
        uspoof_setChecks(made.get(), USPOOF_RESTRICTION_LEVEL, &error);
        uspoof_setRestrictionLevel(made.get(), USPOOF_MODERATELY_RESTRICTIVE);
        if (U_FAILURE(error)) throw std::runtime_error(fmt::format("No spoof checker: {}", u_errorName(error)));
        return made;
    }();
    return *checker;
}

/// Latin with one other script, or with Han and Kana or Hangul, but not Latin with Cyrillic or Greek, whose letters
/// can stand in for its own, nor with two other scripts.
bool MixesScripts(std::string_view name) {
    UErrorCode error = U_ZERO_ERROR;
    const std::int32_t result =
        uspoof_check2UTF8(&Checker(), name.data(), static_cast<std::int32_t>(name.size()), nullptr, &error);
    if (U_FAILURE(error)) throw std::runtime_error(fmt::format("The spoof check failed: {}", u_errorName(error)));
    return (result & USPOOF_RESTRICTION_LEVEL) != 0;
}

std::string Skeleton(std::string_view text) {
    UErrorCode error = U_ZERO_ERROR;
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(&Checker(), 0, Unicode(text), skeleton, &error);
    if (U_FAILURE(error)) throw std::runtime_error(fmt::format("No skeleton: {}", u_errorName(error)));
    return Utf8(skeleton);
}

/// The text with traditional Chinese characters made simplified ones. ICU does not promise that threads may share a
/// transliterator, so each has its own.
std::string Simplified(std::string_view text) {
    thread_local const std::unique_ptr<icu::Transliterator> simplify = [] {
        UErrorCode error = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> made(
            icu::Transliterator::createInstance("Traditional-Simplified", UTRANS_FORWARD, error));
        if (U_FAILURE(error) || !made)
            throw std::runtime_error(fmt::format("No simplified Chinese: {}", u_errorName(error)));
        return made;
    }();
    icu::UnicodeString simplified = Unicode(text);
    simplify->transliterate(simplified);
    return Utf8(simplified);
}

/// A reserved word inside its key, or a whole name that draws as a reserved one, in either form of Chinese.
bool IsReserved(std::string_view name) {
    const std::string key = NameKey(name);
    const std::string skeleton = NameSkeleton(Simplified(name));
    return std::ranges::any_of(Texts::ReservedParts, [&](auto part) { return Contains(key, NameKey(part)); }) ||
           std::ranges::any_of(Texts::ReservedNames, [&](auto reserved) {
               return key == NameKey(reserved) || skeleton == NameSkeleton(reserved);
           });
}

void CheckCharacters(std::u32string_view characters) {
    for (std::size_t at = 0; at < characters.size(); ++at) {
        Require(!IsOtherSpace(characters[at]), Refusals::NameSpaces);
        Require(characters[at] != ObjectStandIn && characters[at] != LostCharacter, Refusals::NameForbidden);
        const bool hidden = IsHidden(characters[at]) || characters[at] == BlankBraille;
        Require(!hidden || ShowsThere(characters, at), Refusals::NameHidden);
    }
}

/// Counts on the decomposed form, where a letter such as "é" carries its marks as the others do.
void CheckMarks(std::u32string_view decomposed) {
    int marks = 0;
    for (const char32_t character : decomposed) {
        // Only a character that shows starts a new pile: a joiner between two marks leaves them on the same letter.
        if (IsStackingMark(character)) {
            ++marks;
        } else if (!IsHidden(character)) {
            marks = 0;
        }
        Require(marks <= MostMarksOnALetter, Refusals::NameMarks);
    }
}

}  // namespace

std::string NewName(std::string_view typed) {
    std::string name = Normalize(Form(&icu::Normalizer2::getNFCInstance), Utf::Trim(typed));
    CheckCharacters(Utf::Decode(name));
    CheckMarks(Utf::Decode(Normalize(Form(&icu::Normalizer2::getNFDInstance), name)));
    Require(!name.empty() && Utf::Length(name) <= MaxNameLength, Refusals::NameLength);
    // A name goes into every snapshot, where a quotation mark would let it pass for a piece of the record.
    Require(!IsReserved(name) && !Contains(name, "\""), Refusals::NameForbidden);
    Require(!MixesScripts(name), Refusals::NameScripts);
    return name;
}

std::string NameKey(std::string_view name) {
    static const icu::Normalizer2& folded = Form(&icu::Normalizer2::getNFKCCasefoldInstance);
    // The folded form leaves out every tag, and would make England's flag the same as Scotland's.
    std::string key;
    std::string run;
    for (const char32_t character : Utf::Decode(name)) {
        if (!IsTag(character) && character != CancelTag) {
            Utf::Append(run, character);
            continue;
        }
        key += Normalize(folded, run);
        run.clear();
        Utf::Append(key, character);
    }
    key += Normalize(folded, run);
    const auto [end, last] = std::ranges::unique(key, [](char a, char b) { return a == ' ' && b == ' '; });
    key.erase(end, last);
    return key;
}

std::string NameSkeleton(std::string_view name) {
    std::string skeleton(name);
    for (int round = 0; round < SkeletonRounds; ++round) {
        std::string next = NameKey(Skeleton(skeleton));
        if (next == skeleton) break;
        skeleton = std::move(next);
    }
    return skeleton;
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

}  // namespace ludo::server
