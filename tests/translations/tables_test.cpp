/*
 * Checks the language files against each other and against the game's sources. Entries parses a
 * table strictly, and the first test uses it to compare the tables with the English one. The
 * second runs the Chinese literals that StringLiterals finds through the English table, leaving
 * out what Untranslated lists. The third translates whole composed sentences and compares the
 * exact results.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/core/utf.h"
#include "engine/platform/resources.h"
#include "look/languages.h"
#include "look/translation_table.h"
#include "translations/string_literals.h"
#include "translations/untranslated.h"

namespace ludo {
namespace {

std::string TableFile(std::string_view code) {
    // A file that cannot be found reads as an empty table, so its keys are then reported as
    // lacking an entry.
    return Resources::Text("DuviduZazud/lang/" + std::string{code}).value_or("");
}

/// Unlike the game, it objects to a malformed line and to a key that comes twice.
std::map<std::string, std::string> Entries(std::string_view code) {
    std::map<std::string, std::string> entries;
    std::istringstream file{TableFile(code)};
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        const std::size_t tab = line.find('\t');
        // Exactly one tab is allowed, with text on both sides. A line without a tab fails here as
        // well, since `npos` is not below the line's size, and the loop goes on to report further
        // lines.
        EXPECT_TRUE(tab > 0 && tab < line.size() - 1 && tab == line.rfind('\t')) << "malformed: " << line;
        EXPECT_TRUE(entries.emplace(line.substr(0, tab), line.substr(tab + 1)).second) << "twice: " << line;
    }
    return entries;
}

/// What a translation has to keep: numbers, colour tags and line breaks.
std::set<std::string> Marks(std::string_view text) {
    std::set<std::string> marks;
    // "<b>12" yields "<b>" and "12". A backslash is taken with the character after it, because a
    // line break stands in the table as those two characters. A tag that is not closed runs to the
    // end of the text and ends the loop.
    for (std::size_t at = 0; (at = text.find_first_of("0123456789<\\", at)) != text.npos;) {
        const std::size_t end = text[at] == '<'    ? text.find('>', at)
                                : text[at] == '\\' ? at + 2
                                                   : text.find_first_not_of("0123456789", at);
        // Being a set, the marks keep neither order nor number, so a translation may move or
        // repeat them.
        marks.emplace(text.substr(at, end - at));
        at = end;
    }
    return marks;
}

/// Characters that our shaping does not place: combining accents, Arabic diacritics and digits, direction marks.
bool Unsupported(char32_t character) {
    constexpr std::pair<char32_t, char32_t> Ranges[] = {
        {0x0300, 0x036F}, {0x064B, 0x0669}, {0x06F0, 0x06F9}, {0x200E, 0x200F}, {0x202A, 0x202E}};
    return std::ranges::any_of(Ranges,
                               [&](auto range) { return character >= range.first && character <= range.second; });
}

TEST(Translations, EveryTableHoldsEveryKeyWithItsNumbersAndNoChinese) {
    const auto english = Entries("en");
    // Stops the test here, since with no English keys the loop over them would check nothing.
    ASSERT_FALSE(english.empty());
    for (const auto& [code, endonym] : LudoLang::Languages) {
        if (code == LudoLang::SourceCode) continue;
        SCOPED_TRACE(code);
        const auto entries = Entries(code);

        std::size_t asInEnglish = 0;
        for (const auto& [key, inEnglish] : english) {
            const auto entry = entries.find(key);
            EXPECT_TRUE(entry != entries.end()) << "no entry for \"" << key << '"';
            asInEnglish += entry != entries.end() && entry->second == inEnglish;
        }
        // With 400 keys, 99 texts equal to the English pass and 100 fail. Some words are rightly
        // the same in both languages; the English table is exempt because it is compared with
        // itself.
        EXPECT_TRUE(code == "en" || asInEnglish < english.size() / 4) << "English stands in for the language";

        for (const auto& [key, text] : entries) {
            // A translation may add marks but must not lose one of the key's.
            EXPECT_THAT(Marks(text), testing::IsSupersetOf(Marks(key))) << text;
            EXPECT_TRUE(std::ranges::none_of(Utf::Decode(text), Unsupported)) << text;
            // Chinese tables may hold keys that the English one lacks, and their texts are of
            // course Chinese, so the last two checks are not for them.
            if (LudoLang::IsChinese(code)) continue;
            EXPECT_TRUE(english.contains(key)) << "unknown key \"" << key << '"';
            EXPECT_FALSE(HasHan(text)) << text;
        }
    }
}

TEST(Translations, EveryTextInTheSourcesHasAnEntry) {
    const TranslationTable english{TableFile("en")};
    int texts = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator{SOURCE_FOLDER}) {
        // Forward slashes on each platform, as in the path beginnings that Untranslated::File
        // compares with.
        const std::string path = file.path().lexically_relative(SOURCE_FOLDER).generic_string();
        if (!file.is_regular_file() || Untranslated::File(path)) continue;

        std::ostringstream source;
        source << std::ifstream{file.path()}.rdbuf();
        for (const StringLiteral& literal : StringLiterals(source.str())) {
            if (!HasHan(literal.text) || Untranslated::Literal(literal)) continue;
            ++texts;
            // A number takes the place of each placeholder, as it might in the game: "打了{}格" is
            // looked up as "打了1格". Chinese left in the result means that the table does not cover
            // the text.
            EXPECT_FALSE(HasHan(*english.Translate(ReplaceAll(literal.text, "{}", "1"))))
                << path << ": \"" << literal.text << "\" (given to " << literal.receiver
                << ") needs a line in each language file or, if no player sees it, a place in untranslated.cpp";
        }
    }
    // Without this, a wrong folder or a scanner that finds nothing would let the test pass.
    EXPECT_GT(texts, 300) << "the sources were not read";
}

TEST(Translations, ComposedTextsComeOutWhole) {
    struct Case {
        std::string_view source, english, traditional;
    };
    // The rows join pieces, numbers and names in one string. Spacing has to survive, as in " 单",
    // which becomes " Odd", and so does a player's name in Chinese, even in the English result.
    constexpr Case Cases[] = {
        {"给了第4架", "Given to plane 4", "給了第4架"},
        {"护航 给了第 2 枚", "Escort given to piece 2", "護航 給了第 2 枚"},
        {"中了！双", "You win! Even", "中了！雙"},
        {" 单", " Odd", " 單"},
        {"不拿积分，摸到了稳进、借风", "Points given up. You drew: Steady, Tailwind", "不拿積分，摸到了穩進、借風"},
        {"防打回、护航用掉了", "Shield, Escort used up", "防打回、護航用掉了"},
        {"用掉 无，还拿着 稳进", "Used: none, Still held: Steady", "用掉 無，還拿著 穩進"},
        {"绿    第4名    净 -100", "Green    4th place    Net -100", "綠    第4名    淨 -100"},
        {"你 掷了 6，再掷一次", "You rolled 6, one more roll", "你 擲了 6，再擲一次"},
        {"你 走到了  机器人蓝 掷骰子", "You moved.  Blue bot to roll", "你 走到了  機器人藍 擲骰子"},
        {"小明 吃子，再掷一次", "小明 made a capture, one more roll", "小明 吃子，再擲一次"},
        {"今日还可反馈 2 次", "Messages left today: 2", "今日還可回饋 2 次"},
    };
    const TranslationTable english{TableFile("en")}, traditional{TableFile("zh-Hant")};
    for (const Case& each : Cases) {
        EXPECT_EQ(english.Translate(each.source), each.english);
        EXPECT_EQ(traditional.Translate(each.source), each.traditional);
    }
}

}  // namespace
}  // namespace ludo
