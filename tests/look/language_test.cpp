/*
 * Checks the parts beneath the labels as plain functions from text to text, with no screen or
 * fixture. They follow the way of a translated text: a locale tag becomes one of the game's codes,
 * a table replaces the phrases, Arabic letters take their joined forms, and a line is put into
 * display order. Most tests run through a table of given and expected strings.
 */
#include <gtest/gtest.h>

#include "look/languages.h"
#include "look/right_to_left.h"
#include "look/translation_table.h"

namespace ludo {
namespace {

struct Case {
    std::string_view given, expected;
};

TEST(Languages, LocaleTagsAndStoredCodesMapToOurs) {
    // The region outweighs the script, so "zh-Hans-HK" becomes "zh-Hant". Names and old codes are
    // understood, case and outer spaces do not matter, and whatever is unknown or empty becomes
    // "en".
    constexpr Case Cases[] = {
        {"pt_BR", "pt"},      {"zh_TW", "zh-Hant"},   {"zh-Hans-HK", "zh-Hant"},
        {"zh-CN", "zh-Hans"}, {"chinese", "zh-Hans"}, {"Chinese (Traditional)", "zh-Hant"},
        {"in-ID", "id"},      {"tl-PH", "fil"},       {"Thai", "th"},
        {"ja-JP", "en"},      {"malay", "en"},        {" EN_us ", "en"},
        {"FR", "fr"},         {"ZH-hant", "zh-Hant"}, {"", "en"},
    };
    for (const auto& [tag, code] : Cases) EXPECT_EQ(LudoLang::Canon(tag), code) << tag;
    // A code of ours must map to itself, or a stored choice would change at the next start.
    for (const auto& language : LudoLang::Languages) EXPECT_EQ(LudoLang::Map(language.code), language.code);
}

TEST(TranslationTable, KeepsTheGoodLinesOfAMalformedFile) {
    // A line is split at its first tab, so "tabs" keeps "a\tb", and the carriage return is
    // dropped. The line of invalid bytes must not stop the one after it, which also lacks a final
    // line break.
    const TranslationTable table{
        "# a\tcomment\r\n\tno key\rno tab\nempty\t\ntabs\ta\tb\r\n"
        "twice\tfirst\ntwice\tsecond\n\xff\t\xfe\nup\\ndown\tone\\ntwo\\tthree"};
    EXPECT_EQ(table.Translate("tabs"), "a\tb");
    EXPECT_EQ(table.Translate("twice"), "second");
    EXPECT_EQ(table.Translate("up\ndown"), "one\ntwo\tthree");
    for (const char* skipped : {"# a", "", "no tab", "empty"}) EXPECT_EQ(table.Translate(skipped), std::nullopt);
}

TEST(TranslationTable, ReplacesPhrasesOnlyWhereTheyAreWholeWords) {
    // The longer phrase wins: 返回房间 gives "Back", not a translated 房间 behind two foreign
    // characters. Neighbouring phrases may cover a word together, as in 积分不够, but 积分很多 stays whole
    // because 很多 is unknown. A replacement is not searched again, or 规则书 would grow. The blank
    // that replaces " 次" is dropped at the end of the text, yet stays when the source itself ends
    // in a space.
    const TranslationTable table{
        "房间\tRoom\n返回房间\tBack\n积分\tPoints\n不够\t too low\n开\tOpen\n红\tRed\n规则\t规则书\n 次\t "};
    constexpr Case Cases[] = {
        {"房间 12", "Room 12"},
        {"返回房间 1，房间 2", "Back 1，Room 2"},
        {"积分不够", "Points too low"},
        {"积分很多", "积分很多"},
        {"我的积分", "我的积分"},
        {"开", "Open"},
        {"开 红", "开 Red"},
        {"规则 规则", "规则书 规则书"},
        {"积分 2 次", "Points 2"},
        {"积分 2 次 ", "Points 2  "},
    };
    for (const auto& [source, shown] : Cases) EXPECT_EQ(table.Translate(source), shown);
}

// Shaping leaves the letters in logical order; reversing is a separate step. A space ends the
// joining, so the second keheh of the last case takes its initial form again.
TEST(RightToLeft, LettersTakeTheFormsThatJoinThem) {
    constexpr Case Cases[] = {
        {"\u0628\u0627\u0628", "\uFE91\uFE8E\uFE8F"},  // Alef does not join forward.
        {"\u0628\u0628\u0621", "\uFE91\uFE92\u0621"},  // Hamza counts as a following letter.
        {"\u0644\u0627", "\uFEDF\uFE8E"},              // No ligature.
        {"\u0628\u064E\u0628", "\uFE8F\u064E\uFE8F"},  // A diacritic breaks the joining.
        {"\u06A9\u06BE\u06CC\u0644 \u06A9\u06CC", "\uFB90\uFBAD\uFBFF\uFEDE \uFB90\uFBFD"},  // Keheh and Farsi yeh.
    };
    for (const auto& [text, shaped] : Cases) EXPECT_EQ(LudoLang::ShapeArabic(text), shaped);
}

// Letters are reversed line by line, while a number with its signs and a Latin word stay readable
// as units. Brackets are mirrored so that they still enclose their content. Colour spans change
// places and are reversed inside, with the opening tag still first; an unfinished tag is treated
// as ordinary text.
TEST(RightToLeft, DisplayOrderKeepsNumbersLinesBracketsAndColours) {
    // Greek letters stand in for Arabic ones, which an editor would reorder.
    constexpr Case Cases[] = {
        {"abc 123", "123 abc"},
        {"αβ +1,250.5%", "+1,250.5% βα"},
        {"αβ\nγδ\n\nε", "βα\nδγ\n\nε"},
        {"αβ (3) «γ»", "«γ» (3) βα"},
        {"α <color=#F6C84A>βγ 12</color> <color=#3B82F6>δ 3</color>",
         "<color=#3B82F6>3 δ</color> <color=#F6C84A>12 γβ</color> α"},
        {"α <color=", "=color< α"},
        // A sign at the end of a number belongs to the sentence, between two digits to the number.
        {"αβ 6.", ".6 βα"},
        {"αβ 3, γ 18.", ".18 γ ,3 βα"},
        {"αβ:6", "6:βα"},
        {"αβ 12:30, v1.2", "v1.2 ,12:30 βα"},
        {"αβ <color=#F6C84A>6</color>.", ".<color=#F6C84A>6</color> βα"},
    };
    for (const auto& [logical, visual] : Cases) EXPECT_EQ(LudoLang::Visual(logical), visual);
}

}  // namespace
}  // namespace ludo
