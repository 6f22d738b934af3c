#include "look/right_to_left.h"

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/utf.h"

namespace ludo::LudoLang {
namespace {

enum class Joins { Never, Backward, BothWays };

/// A letter's presentation forms follow each other: isolated, final and, if it joins both ways, initial and medial.
struct Glyph {
    char32_t letter;
    char32_t isolated;
    Joins joins;

    char32_t Form(bool afterJoiner, bool beforeLetter) const {
        const bool backward = afterJoiner && joins != Joins::Never;
        const bool forward = beforeLetter && joins == Joins::BothWays;
        return isolated + (backward ? 1 : 0) + (forward ? 2 : 0);
    }
};

using enum Joins;

constexpr Glyph Glyphs[] = {
    {0x0621, 0x0621, Never},     // hamza
    {0x0622, 0xFE81, Backward},  // alef with madda above
    {0x0623, 0xFE83, Backward},  // alef with hamza above
    {0x0624, 0xFE85, Backward},  // waw with hamza above
    {0x0625, 0xFE87, Backward},  // alef with hamza below
    {0x0626, 0xFE89, BothWays},  // yeh with hamza above
    {0x0627, 0xFE8D, Backward},  // alef
    {0x0628, 0xFE8F, BothWays},  // beh
    {0x0629, 0xFE93, Backward},  // teh marbuta
    {0x062A, 0xFE95, BothWays},  // teh
    {0x062B, 0xFE99, BothWays},  // theh
    {0x062C, 0xFE9D, BothWays},  // jeem
    {0x062D, 0xFEA1, BothWays},  // hah
    {0x062E, 0xFEA5, BothWays},  // khah
    {0x062F, 0xFEA9, Backward},  // dal
    {0x0630, 0xFEAB, Backward},  // thal
    {0x0631, 0xFEAD, Backward},  // reh
    {0x0632, 0xFEAF, Backward},  // zain
    {0x0633, 0xFEB1, BothWays},  // seen
    {0x0634, 0xFEB5, BothWays},  // sheen
    {0x0635, 0xFEB9, BothWays},  // sad
    {0x0636, 0xFEBD, BothWays},  // dad
    {0x0637, 0xFEC1, BothWays},  // tah
    {0x0638, 0xFEC5, BothWays},  // zah
    {0x0639, 0xFEC9, BothWays},  // ain
    {0x063A, 0xFECD, BothWays},  // ghain
    {0x0641, 0xFED1, BothWays},  // feh
    {0x0642, 0xFED5, BothWays},  // qaf
    {0x0643, 0xFED9, BothWays},  // kaf
    {0x0644, 0xFEDD, BothWays},  // lam
    {0x0645, 0xFEE1, BothWays},  // meem
    {0x0646, 0xFEE5, BothWays},  // noon
    {0x0647, 0xFEE9, BothWays},  // heh
    {0x0648, 0xFEED, Backward},  // waw
    {0x0649, 0xFEEF, Backward},  // alef maksura
    {0x064A, 0xFEF1, BothWays},  // yeh
    {0x0679, 0xFB66, BothWays},  // tteh
    {0x067E, 0xFB56, BothWays},  // peh
    {0x0686, 0xFB7A, BothWays},  // tcheh
    {0x0688, 0xFB88, Backward},  // ddal
    {0x0691, 0xFB8C, Backward},  // rreh
    {0x0698, 0xFB8A, Backward},  // jeh
    {0x06A9, 0xFB8E, BothWays},  // keheh
    {0x06AF, 0xFB92, BothWays},  // gaf
    {0x06BA, 0xFB9E, Backward},  // noon ghunna
    {0x06BE, 0xFBAA, BothWays},  // heh doachashmee
    {0x06C1, 0xFBA6, BothWays},  // heh goal
    {0x06CC, 0xFBFC, BothWays},  // Farsi yeh
    {0x06D2, 0xFBAE, Backward},  // yeh barree
};
static_assert(std::ranges::is_sorted(Glyphs, {}, &Glyph::letter));

const Glyph* FindGlyph(char32_t letter) {
    const Glyph* found = std::ranges::lower_bound(Glyphs, letter, {}, &Glyph::letter);
    return found != std::end(Glyphs) && found->letter == letter ? found : nullptr;
}

bool ConnectsForward(char32_t letter) {
    const Glyph* glyph = FindGlyph(letter);
    return glyph && glyph->joins == BothWays;
}

constexpr std::u32string_view LtrSigns = U"%+,-./:";
/// Signs that read forwards only between two characters of a run, as in 1,250.5 or 12:30. At either end of one, as
/// the full stop in "… 6." or the colon in "…:6", they keep their place in the right-to-left sentence.
constexpr std::u32string_view Separators = U",./:";
/// Each opening bracket is followed by its closing one.
constexpr std::u32string_view Brackets = U"()[]{}«»‹›（）【】「」《》";
constexpr std::string_view OpeningTag = "<color=";
constexpr std::string_view ClosingTag = "</color>";

bool Ltr(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           LtrSigns.find(c) != LtrSigns.npos;
}

bool Separator(char32_t c) {
    return Separators.find(c) != Separators.npos;
}

char32_t Mirrored(char32_t character) {
    const std::size_t at = Brackets.find(character);
    return at == Brackets.npos ? character : Brackets[at ^ 1];
}

/// A character, and the tag that gives it its colour (empty for none).
struct Inked {
    char32_t character;
    std::string_view tag;
};

std::vector<Inked> ReadTags(std::string_view text) {
    std::vector<Inked> characters;
    std::vector<std::string_view> open;
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with(OpeningTag) && rest.find('>') != rest.npos) {
            open.push_back(rest.substr(0, rest.find('>') + 1));
            at += open.back().size();
        } else if (rest.starts_with(ClosingTag) && !open.empty()) {
            open.pop_back();
            at += ClosingTag.size();
        } else {
            characters.push_back({Utf::Next(text, at), open.empty() ? "" : open.back()});
        }
    }
    return characters;
}

std::string WriteTags(std::span<const Inked> characters) {
    std::string text;
    std::string_view open;
    for (const auto& [character, tag] : characters) {
        if (tag != open) {
            if (!open.empty()) text += ClosingTag;
            text += open = tag;
        }
        Utf::Append(text, character);
    }
    if (!open.empty()) text += ClosingTag;
    return text;
}

/// Reverses every longest run of characters that `belongs` accepts, less the characters at its ends that `loose`
/// accepts.
void ReverseRuns(std::span<Inked> characters, bool (*belongs)(char32_t), bool (*loose)(char32_t) = nullptr) {
    for (auto at = characters.begin(); at != characters.end();) {
        auto first = std::ranges::find_if(at, characters.end(), belongs, &Inked::character);
        at = std::ranges::find_if_not(first, characters.end(), belongs, &Inked::character);
        auto last = at;
        if (loose) {
            while (first != last && loose(first->character)) ++first;
            while (last != first && loose(std::prev(last)->character)) --last;
        }
        std::reverse(first, last);
    }
}

}  // namespace

std::string ShapeArabic(std::string_view text) {
    const std::u32string letters = Utf::Decode(text);
    std::string shaped;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const Glyph* glyph = FindGlyph(letters[i]);
        const bool afterJoiner = i > 0 && ConnectsForward(letters[i - 1]);
        const bool beforeLetter = i + 1 < letters.size() && FindGlyph(letters[i + 1]);
        Utf::Append(shaped, glyph ? glyph->Form(afterJoiner, beforeLetter) : letters[i]);
    }
    return shaped;
}

std::string Visual(std::string_view shaped) {
    std::vector<Inked> characters = ReadTags(shaped);
    ReverseRuns(characters, [](char32_t character) { return character != '\n'; });
    ReverseRuns(characters, Ltr, Separator);
    for (Inked& each : characters) each.character = Mirrored(each.character);
    return WriteTags(characters);
}

}  // namespace ludo::LudoLang
