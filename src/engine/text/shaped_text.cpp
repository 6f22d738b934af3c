/*
 * Turns UTF-8 text into glyph clusters in reading order, measured in ems. Each decoded code point
 * becomes a Letter, which is filled in by stages: levels and line breaks first, then scripts,
 * which depend on the levels, then faces, which depend on the face before. Neighbours that agree
 * in all three form a run, and RunShaper sends one run after another through a HarfBuzz buffer. An
 * index means the same code point in the letters, in the buffer and in the finished clusters, so
 * no stage may add or drop a letter once they are read.
 */
#include "engine/text/shaped_text.h"

#include <algorithm>
#include <array>
#include <memory>

#include <hb.h>
#include <unicode/uchar.h>

#include "engine/core/utf.h"
#include "engine/text/color_tags.h"
#include "engine/text/face.h"
#include "engine/text/segments.h"

namespace ludo {
namespace {

/// Fonts differ widely in the room they leave for rare stacked marks; the screens' boxes do not.
constexpr float TightestLine = 1.2f, LoosestLine = 1.5f;
// Takes the place of control characters. It is default-ignorable, so ChooseFace leaves it in the
// face of the text before it.
constexpr char32_t ZeroWidthSpace = 0x200B;

// The value 0 switches the feature off over the whole buffer. The array of five is four letters
// and the terminator, so a tag of another length does not compile.
constexpr hb_feature_t Off(const char (&tag)[5]) {
    return {HB_TAG(tag[0], tag[1], tag[2], tag[3]), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

/// Leaves letters in the forms they come in; marks are still placed.
constexpr std::array NoJoining{Off("init"), Off("medi"), Off("fina"), Off("rlig"),
                               Off("liga"), Off("calt"), Off("rclt")};

/// One character, with all that decides how it is shaped.
struct Letter {
    char32_t character = 0;
    std::optional<Color32> color;
    std::uint8_t level = 0;
    bool mayStartLine = false;
    hb_script_t script = HB_SCRIPT_COMMON;
    // Null until the last stage in Shape; runs can be compared only after that.
    Face* face = nullptr;

    // A line feed matches neither neighbour, not even another line feed, so it is a run of its own
    // and RunShaper::Add need only look at a run's first letter.
    bool ShapesWith(const Letter& next) const {
        return level == next.level && script == next.script && face == next.face && character != '\n' &&
               next.character != '\n';
    }
};

hb_script_t ScriptOf(char32_t character) {
    return hb_unicode_script(hb_unicode_funcs_get_default(), character);
}

// Such characters do not tell which script a text is in: spaces, digits, most punctuation, and
// marks that take on their letter's script.
bool IsShared(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

std::u32string CharactersOf(std::span<const Letter> letters) {
    std::u32string characters;
    for (const Letter& letter : letters) characters += letter.character;
    return characters;
}

// Characters are replaced, not removed, so that indices still count the code points of the text
// without its tags.
std::vector<Letter> ReadLetters(std::string_view text, bool colorTags) {
    const ColoredText source = colorTags ? ParseColorTags(text) : ColoredText{Utf::Decode(text)};
    std::vector<Letter> letters;
    for (std::size_t i = 0; i < source.characters.size(); ++i) {
        char32_t character = source.characters[i];
        if (character == '\t') character = ' ';
        // The line feed is a control character too and has to be spared. In a "\r\n" pair the
        // first becomes a zero-width space and the second still ends the line.
        if (character != '\n' && u_charType(static_cast<UChar32>(character)) == U_CONTROL_CHAR) {
            character = ZeroWidthSpace;
        }
        letters.push_back({character, colorTags ? source.colors[i] : std::nullopt});
    }
    return letters;
}

// Entry i of the breaks is the boundary before letter i. There is one entry more than there are
// letters, for the end of the text, and it is not read.
void AnalyseLogical(std::span<Letter> letters) {
    const std::u32string characters = CharactersOf(letters);
    const std::vector<std::uint8_t> levels = BidiLevels(characters);
    const std::vector<bool> breaks = FindBoundaries(characters, Boundary::Line);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        letters[i].level = levels[i];
        letters[i].mayStartLine = breaks[i];
    }
}

/// Puts one line back into reading order, with levels that lay it out exactly as it came. Whatever is not Arabic stays
/// left to right, which also keeps its brackets from being mirrored.
void AnalyseDisplayedLine(std::span<Letter> line) {
    // With capitals for Arabic letters, a displayed "CBA 12" becomes "21 ABC" here. The digits
    // then get level 2 and are turned back below, which gives "12 ABC".
    std::ranges::reverse(line);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const hb_script_t script = ScriptOf(line[i].character);
        const bool space = line[i].character == ' ';
        // Spaces get level 1 even between Latin words, so each word is a run of its own: "ab cd"
        // is stored as "cd ab". Display order puts it back, and wrapping takes "cd", the right
        // end, first.
        line[i].level = space || script == HB_SCRIPT_ARABIC || script == HB_SCRIPT_INHERITED ? 1 : 2;
    }
    for (auto run = line.begin(); run != line.end();) {
        const auto end = std::find_if(run, line.end(), [&](const Letter& each) { return each.level != run->level; });
        if (run->level == 2) std::reverse(run, end);
        run = end;
    }
    // Only the first letter after a row of spaces may start a line, so the spaces stay at the end
    // of the line before.
    for (std::size_t i = 1; i < line.size(); ++i) {
        line[i].mayStartLine = line[i - 1].character == ' ' && line[i].character != ' ';
    }
}

// The line feeds are left out of the spans, so they keep their places and level 0 while the
// letters between them move.
void AnalyseDisplayed(std::span<Letter> letters) {
    for (auto line = letters.begin(); line != letters.end();) {
        const auto end = std::ranges::find(line, letters.end(), U'\n', &Letter::character);
        AnalyseDisplayedLine({line, end});
        line = end == letters.end() ? end : end + 1;
    }
}

/// Spaces, digits and marks go with the script before them.
void ChooseScripts(std::span<Letter> letters) {
    hb_script_t current = HB_SCRIPT_COMMON;
    for (Letter& letter : letters) {
        if (const hb_script_t own = ScriptOf(letter.character); !IsShared(own)) current = own;
        // Digits within Arabic have an even level and run left to right, so they are not shaped as
        // Arabic. `current` stays Arabic for the letters after them.
        letter.script = letter.level % 2 == 0 && current == HB_SCRIPT_ARABIC ? HB_SCRIPT_COMMON : current;
    }
}

// Depends on the face chosen for the character before, so it must be called in reading order. Line
// feeds and invisible characters pass that face on, so they do not break the chain.
Face& ChooseFace(char32_t character, Face* previous, const Font& font, bool bold) {
    const auto code = static_cast<UChar32>(character);
    Face& own = font.OwnFace(bold);
    if (character == '\n' || u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) {
        return previous ? *previous : own;
    }
    // A mark must be shaped with its letter, and a script's own punctuation suits it better than a stranger's.
    const bool mark = (U_GET_GC_MASK(code) & U_GC_M_MASK) != 0;
    const bool follows = mark || (IsShared(ScriptOf(character)) && !own.Has(character));
    if (previous && follows && previous->Has(character)) return *previous;
    Face* found = font.FaceFor(character, bold);
    // If no face has the character, the font's own stands in. A character missing there is shaped
    // to glyph 0, which ReadBuffer records as missing.
    return found ? *found : own;
}

/// Shapes the runs of one text, one after another, onto the end of a ShapedText.
class RunShaper {
public:
    // Keeps the span and both references, so the letters, the style and the result must outlive
    // the shaper.
    RunShaper(std::span<const Letter> text, const TextStyle& textStyle, ShapedText& into)
        : letters(text), characters(CharactersOf(text)), style(textStyle), result(into) {}

    void Add(int begin, int end) {
        const Letter& first = letters[begin];
        if (first.character == '\n') {
            // Has neither glyphs nor width, but keeps its place among the clusters so that the
            // layout can end a line at it.
            result.clusters.push_back({.begin = begin, .end = end, .lineFeed = true});
            return;
        }
        ShapeIntoBuffer(begin, end);

        // The glyphs come left to right, whichever way they are read.
        const auto firstCluster = std::ssize(result.clusters);
        ReadBuffer(*first.face);
        const auto added = std::span{result.clusters}.subspan(firstCluster);
        // Only the clusters are turned into reading order. The glyphs stay where they are, and
        // each cluster's firstGlyph still points at them.
        if (first.level % 2 != 0) std::ranges::reverse(added);
        // A cluster reaches to the start of the next one. In a run 3..7 with clusters at 3, 4 and
        // 6, the ends become 4, 6 and 7.
        for (std::size_t i = 0; i < added.size(); ++i) added[i].end = i + 1 < added.size() ? added[i + 1].begin : end;
    }

private:
    void ShapeIntoBuffer(int begin, int end) {
        const Letter& first = letters[begin];
        const bool rightToLeft = first.level % 2 != 0;
        const std::string_view language = style.language.empty() ? "und" : std::string_view{style.language};
        hb_buffer_clear_contents(buffer.get());
        // Passing the whole text with a range gives HarfBuzz the neighbours as context, so letters
        // can still join across the edge of a run. The cluster values are then indices into the
        // whole text, as StartCluster expects.
        hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(characters.data()),
                            static_cast<int>(characters.size()), begin, end - begin);
        // Clearing the buffer also drops its direction, script and language, so they are set again
        // for each run.
        hb_buffer_set_direction(buffer.get(), rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer.get(), first.script);
        hb_buffer_set_language(buffer.get(),
                               hb_language_from_string(language.data(), static_cast<int>(language.size())));

        const bool joinedAlready = rightToLeft && style.order == TextOrder::DisplayRightToLeft;
        // With a count of 0 the list is ignored and the default features apply.
        hb_shape(first.face->Shaper(), buffer.get(), NoJoining.data(), joinedAlready ? NoJoining.size() : 0);
    }

    void ReadBuffer(Face& face) {
        unsigned count = 0;
        const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
        const float ems = face.EmsPerUnit();
        for (unsigned i = 0; i < count; ++i) {
            // Glyphs of one cluster lie next to each other, so a changed value is enough to tell
            // where the next begins.
            if (i == 0 || glyphs[i].cluster != glyphs[i - 1].cluster) StartCluster(static_cast<int>(glyphs[i].cluster));
            ShapedText::Cluster& cluster = result.clusters.back();
            const Vec2 offset = Vec2{positions[i].x_offset, positions[i].y_offset} * ems + Vec2{cluster.advance, 0};
            result.glyphs.push_back({&face, glyphs[i].codepoint, offset});
            result.missingGlyph |= glyphs[i].codepoint == 0;
            ++cluster.glyphCount;
            // A glyph without an advance, such as a mark placed on its letter, gets no extra
            // advance either; otherwise marks would widen their cluster.
            if (positions[i].x_advance != 0) {
                cluster.advance += static_cast<float>(positions[i].x_advance) * ems + face.ExtraAdvance();
            }
        }
    }

    // Colour, level and line break come from the cluster's first letter, so a ligature of two
    // colours takes the first one. `end` stays 0 until Add fills it in.
    void StartCluster(int begin) {
        const Letter& letter = letters[begin];
        result.clusters.push_back({.begin = begin,
                                   .firstGlyph = static_cast<int>(result.glyphs.size()),
                                   .level = letter.level,
                                   .space = Utf::IsSpace(letter.character),
                                   .mayStartLine = letter.mayStartLine,
                                   .color = letter.color});
    }

    std::span<const Letter> letters;
    std::u32string characters;
    const TextStyle& style;
    ShapedText& result;
    std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer{hb_buffer_create(), hb_buffer_destroy};
};

}  // namespace

ShapedText Shape(std::string_view text, const TextStyle& style) {
    const Font* font = style.font ? style.font : Font::Default();
    // Without a font there are no clusters at all, and any text but an empty one counts as missing
    // glyphs.
    if (!font) return {.missingGlyph = !text.empty()};
    ShapedText result{.lineHeight = Clamp(font->OwnFace(style.bold).LineHeight(), TightestLine, LoosestLine)};

    std::vector<Letter> letters = ReadLetters(text, style.colorTags);
    style.order == TextOrder::Logical ? AnalyseLogical(letters) : AnalyseDisplayed(letters);
    ChooseScripts(letters);
    Face* face = nullptr;
    for (Letter& letter : letters) letter.face = face = &ChooseFace(letter.character, face, *font, style.bold);

    RunShaper shaper{letters, style, result};
    const int count = static_cast<int>(letters.size());
    // `end` starts one past `begin`, so no run is empty. For "ab\nc" in one face the runs are
    // 0..2, 2..3 and 3..4.
    for (int begin = 0, end = 1; begin < count; begin = end++) {
        while (end < count && letters[end - 1].ShapesWith(letters[end])) ++end;
        shaper.Add(begin, end);
    }
    return result;
}

}  // namespace ludo
