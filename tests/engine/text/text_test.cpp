/*
 * Checks text from its characters to placed glyphs, colours and caret positions. Shape turns a
 * string and a style into clusters and glyphs, LayOutText breaks and places them in a box, and the
 * helpers read the result back line by line, from left to right. The wrapping tests give box
 * widths as sample strings measured by WidthOf rather than as pixel counts, which would change
 * with the font. Several tests need particular Noto families to be installed.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "engine/core/utf.h"
#include "engine/text/caret.h"
#include "engine/text/color_tags.h"
#include "engine/text/face.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace ludo {
namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;

constexpr int Size = 20;
// Roomy enough that, as a width or a height, it causes no break or cut in these tests.
constexpr float Tall = 1000;
// For text whose characters already stand in the order in which they are seen, so layout must not
// reorder them.
const TextStyle Displayed{.order = TextOrder::DisplayRightToLeft};

/// Each line's characters from left to right.
Lines LinesOf(std::string_view text, float width, float height = Tall) {
    // Clusters count code points, not bytes, so the text is decoded before pieces are cut out of
    // it.
    const std::u32string characters = Utf::Decode(text);
    const ShapedText shaped = Shape(text, {});
    const TextLayout layout = LayOutText(shaped, {.fontSize = Size}, {width, height});
    Lines lines;
    for (const auto& line : layout.lines) {
        lines.emplace_back();
        for (const auto& placed : layout.PlacedOn(line)) {
            const auto& cluster = shaped.clusters[placed.cluster];
            lines.back() += Utf::Encode(characters.substr(cluster.begin, cluster.end - cluster.begin));
        }
    }
    return lines;
}

/// Each line's glyphs from left to right.
std::vector<std::vector<std::uint32_t>> GlyphsOf(std::string_view text, const TextStyle& style, float width = Tall) {
    const ShapedText shaped = Shape(text, style);
    const TextLayout layout = LayOutText(shaped, {.fontSize = Size}, {width, Tall});
    std::vector<std::vector<std::uint32_t>> lines;
    for (const auto& line : layout.lines) {
        lines.emplace_back();
        for (const auto& placed : layout.PlacedOn(line)) {
            // Glyph numbers reveal joined forms and ligatures, which the characters alone would
            // not show.
            for (const auto& glyph : shaped.GlyphsOf(shaped.clusters[placed.cluster]))
                lines.back().push_back(glyph.index);
        }
    }
    return lines;
}

float WidthOf(std::string_view text, const TextStyle& style = {}) {
    // With wrapping off, the width of 0 plays no part.
    return MeasureText(Shape(text, style), {.fontSize = Size, .wrap = false}, 0).x;
}

TEST(Font, ResourcesResolveToInstalledFamilies) {
    // Compares pointers: both ways must lead to the same Font object, and a family that is not
    // installed is passed over.
    EXPECT_EQ(Font::Load("Any/NotoSansSC-Regular"), Font::Installed({"No Such Family", "Noto Sans CJK SC"}));
    EXPECT_EQ(Font::Load("Any/Fonts/NotoSans-Regular"), Font::Default());
    ASSERT_TRUE(Font::Load("NotoSansThai-Regular"));
    // Asks the font's own face, because fallback lets other fonts show Thai as well.
    EXPECT_TRUE(Font::Load("NotoSansThai-Regular")->OwnFace(false).Has(U'ก'));
    EXPECT_FALSE(Font::Load("Any/NoSuchFamily-Regular"));
    EXPECT_FALSE(Font::Load(""));
}

TEST(Font, EveryFontShowsEveryScript) {
    const std::string text =
        "飞行棋 日本語 한국어 Tiếng Việt Русский العربية اردو ไทย हिन्दी বাংলা ਪੰਜਾਬੀ தமிழ் తెలుగు ಕನ್ನಡ ●←→›\n\t\r";
    for (const char* name : {"NotoSansSC", "NotoSans", "NotoNaskhArabic", "NotoSansTamil"}) {
        for (const bool bold : {false, true}) EXPECT_FALSE(Shape(text, {Font::Load(name), bold}).missingGlyph) << name;
    }
    // A private use character that the fonts are not expected to have shows that the flag can be
    // set at all.
    EXPECT_TRUE(Shape("a\U0010FFFD", {}).missingGlyph);
}

TEST(Font, AFamilyWithoutABoldFaceIsThickened) {
    const Font* font = Font::Installed({"Noto Sans Math"});
    ASSERT_TRUE(font);
    const auto ink = [&](bool bold) {
        const auto glyph = Shape("∑", {font, bold}).glyphs.at(0);
        const auto coverage = glyph.face->Rasterize(glyph.index, 40, 0).coverage;
        return std::accumulate(coverage.begin(), coverage.end(), 0.0);
    };
    // Ink is the sum of the coverage over the bitmap, so a bolder glyph has to be darker or larger
    // by a fifth, and its advance has to grow too.
    EXPECT_GT(ink(true), 1.2 * ink(false));
    EXPECT_GT(WidthOf("∑", {font, true}), WidthOf("∑", {font, false}));
}

TEST(Shaping, JoinsLettersAndPicksALanguagesForms) {
    // The right side spells the same word in presentation forms from left to right: final letter
    // isolated, alef joined, first letter initial.
    EXPECT_EQ(GlyphsOf("باب", {}), GlyphsOf("\uFE8F\uFE8E\uFE91", Displayed));
    // Four code points, two consonants joined by a virama and a vowel sign, make one cluster that
    // cannot be split.
    EXPECT_EQ(Shape("क्षि", {}).clusters.size(), 1u);
    EXPECT_NE(GlyphsOf("直", {.language = "ja"}), GlyphsOf("直", {.language = "zh-Hans"}));
}

TEST(Shaping, ColorTagsAreOptInAndMalformedOnesStayText) {
    const ColoredText text = ParseColorTags("a<color=#FF0000>b<color=#00FF0080>c</color>d</color>e");
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 128};
    EXPECT_EQ(text.characters, U"abcde");
    // A closing tag returns to the enclosing colour, so d is red again and e has none. Six digits
    // mean full alpha, while a final 80 in hex is 128.
    EXPECT_THAT(text.colors, ElementsAre(std::nullopt, red, green, red, std::nullopt));
    for (const char* kept : {"</color>", "<color=#12>x", "<color=#FF0000", "<color=#", "a < b"}) {
        EXPECT_EQ(Utf::Encode(ParseColorTags(kept).characters), kept);
    }
    // Read as tags they take no width; without the option they are drawn as ordinary characters.
    EXPECT_EQ(WidthOf("<color=#FF0000>b</color>", {.colorTags = true}), WidthOf("b"));
    EXPECT_GT(WidthOf("<color=#FF0000>b</color>"), WidthOf("b"));
}

TEST(Wrapping, BreaksWhereEachScriptAllows) {
    const struct {
        const char* text;
        const char* widest;
        // In the fourth case four characters would fit, but a comma may not begin a line, so the
        // character before it moves down as well. A word is split only when it is too long for a
        // line of its own, and a box without width still takes one character a line.
        Lines lines;
    } cases[] = {
        {"one two three", "one two th", {"one two", "three"}},
        {"one\n\ntwo\n", "one two", {"one", "", "two", ""}},
        {"unbreakable", "unbre", {"unbre", "akabl", "e"}},
        {"四家起飞，谁先", "四家起飞", {"四家起", "飞，谁先"}},
        {"ภาษาไทยง่าย", "ภาษาไท", {"ภาษา", "ไทยง่าย"}},
        {"주사위 던지기", "주사위 던지", {"주사위", "던지기"}},
        {" odds", " odd", {" odd", "s"}},
        {"ab", "", {"a", "b"}},
        {"", "", {""}},
    };
    // The extra 8 per cent lets the sample itself fit despite rounding, but is too little for the
    // next character.
    for (const auto& each : cases) EXPECT_EQ(LinesOf(each.text, WidthOf(each.widest) * 1.08f), each.lines);
}

TEST(Wrapping, LogicalTextIsReorderedLineByLine) {
    EXPECT_THAT(LinesOf("אב 12 גד", Tall), ElementsAre("דג 12 בא"));
    // Lines are broken in reading order first and reversed afterwards, so the first two words stay
    // on the first line.
    EXPECT_THAT(LinesOf("אב גד הו", WidthOf("אב גד")), ElementsAre("דג בא", "וה"));
    // The Latin start makes this a left-to-right line, which keeps the final mark at the right.
    EXPECT_THAT(LinesOf("hi אב!", Tall), ElementsAre("hi בא!"));
}

TEST(Wrapping, DisplayedTextIsLeftAsItIsAndWrapsFromTheRight) {
    const std::string first = "\uFE8E\uFE91", second = "\uFEAA\uFEDF", number = "(12)";
    const std::string line = number + " " + second + " " + first;
    const auto glyphs = [](const std::string& text) { return GlyphsOf(text, Displayed).at(0); };

    EXPECT_EQ(glyphs(number), GlyphsOf(number, {}).at(0));
    // Reading starts at the right end, so the two words there fill the first line and the number
    // on the left goes to the second.
    EXPECT_THAT(GlyphsOf(line, Displayed, WidthOf(number) + 1),
                ElementsAre(glyphs(second + " " + first), glyphs(number)));
    EXPECT_THAT(GlyphsOf(first + "\n" + second, Displayed), ElementsAre(glyphs(first), glyphs(second)));
    EXPECT_EQ(Shape("\uFE8E\uFEDF", Displayed).clusters.size(), 2u) << "lam and alef were made a ligature";

    const ShapedText tagged = Shape("<color=#FF0000>1 " + first + "</color> " + second,
                                    {.colorTags = true, .order = TextOrder::DisplayRightToLeft});
    std::string colored;
    for (const auto& placed : LayOutText(tagged, {}, {Tall, Tall}).placed) {
        colored += tagged.clusters[placed.cluster].color ? 'r' : '-';
    }
    // The tags enclose "1 " and two letters, four clusters; the space and the other two letters
    // stay plain.
    EXPECT_EQ(colored, "rrrr---");
}

TEST(Fitting, BestFitIsTheLargestSizeThatFitsWithoutSplittingAWord) {
    const ShapedText text = Shape("Waiting for the other players", {});
    const TextFormat format{.bestFit = true, .minSize = 12, .maxSize = 60};
    for (const Vec2& box : {Vec2{300, 40}, Vec2{200, 100}, Vec2{70, Tall}}) {
        const int size = LayOutText(text, format, box).fontSize;
        const auto fits = [&](int at) {
            // Checks the height after wrapping, then that the longest word, its width scaled from
            // Size, needs no split.
            return MeasureText(text, {.fontSize = at}, box.x).y <= box.y && WidthOf("Waiting") * at / Size <= box.x;
        };
        EXPECT_TRUE(fits(size)) << size;
        // The next size up has to fail, which proves that the chosen one is the largest.
        EXPECT_FALSE(fits(size + 1)) << size;
    }
    EXPECT_EQ(LayOutText(text, format, {Tall, Tall}).fontSize, 60);

    // Not even the smallest size fits a height of 2, so one line is kept and marked as truncated.
    const TextLayout cramped = LayOutText(text, format, {60, 2});
    EXPECT_EQ(cramped.fontSize, 12);
    EXPECT_EQ(cramped.lines.size(), 1u);
    EXPECT_TRUE(cramped.truncated);
}

TEST(Fitting, AlignsInTheBoxAndRunsOverItEvenly) {
    const ShapedText text = Shape("飞行棋", {});
    const auto bounds = [&](Align align, Vec2 box) {
        return LayOutText(text, {.fontSize = Size, .align = align, .wrap = false}, box).bounds;
    };
    EXPECT_EQ(bounds(Align::UpperLeft, {200, 100}).x, 0);
    EXPECT_FLOAT_EQ(bounds(Align::UpperLeft, {200, 100}).Top(), 100);
    // Three square characters of 20 are 60 wide, so at the right edge they start at 200 - 60 =
    // 140.
    EXPECT_EQ(bounds(Mirrored(Align::LowerLeft), {200, 100}).Min(), Vec2(140, 0));
    // Text wider than its box sticks out equally on both sides: (20 - 60) / 2 = -20.
    EXPECT_FLOAT_EQ(bounds(Align::Center, {20, 10}).x, -20);
    EXPECT_FLOAT_EQ(bounds(Align::Center, {20, 10}).Center().y, 5);
}

TEST(Caret, FollowsTheReadingDirectionAndSplitsLigatures) {
    for (const auto& [text, direction] : {std::pair{"office", 1}, {"مرحبا", -1}}) {
        const ShapedText shaped = Shape(text, {});
        const TextLayout layout = LayOutText(shaped, {.fontSize = Size}, {Tall, Tall});
        for (int position = 1; position <= Utf::Length(text); ++position) {
            const float x = CaretX(shaped, layout, position);
            // Multiplying by the direction makes one test serve both: the caret has to move
            // strictly on at each position, even inside a ligature.
            EXPECT_GT((x - CaretX(shaped, layout, position - 1)) * direction, 0) << text << position;
            EXPECT_EQ(NearestPosition(shaped, layout, x + 1), position);
        }
        EXPECT_EQ(BoxesOf(shaped, layout, 1, 4).size(), 1u);
    }
}

TEST(GlyphAtlas, StartsAfreshInsteadOfGrowingWithoutEnd) {
    GlyphAtlas atlas;
    const auto glyph = Shape("飞", {}).glyphs.at(0);
    // 224 sizes, from 256 down to 200.25, overfill the atlas, so Trim drops everything and raises
    // the generation. One glyph afterwards is no reason to do so again.
    for (float size = 256; size > 200; size -= 0.25f) atlas.Find(*glyph.face, glyph.index, size, 0);
    atlas.Trim();
    EXPECT_EQ(atlas.Generation(), 1);
    EXPECT_EQ(atlas.Find(*glyph.face, glyph.index, 201, 0).page, 0);
    atlas.Trim();
    EXPECT_EQ(atlas.Generation(), 1);
}

}  // namespace
}  // namespace ludo
