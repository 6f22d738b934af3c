/*
 * Turns the names that devices give a language into the codes in Languages, and looks up endonyms
 * and font resources by code. The tables are searched for an exact match, so Endonym and FontFile
 * need a code in its listed spelling, while Map first evens out case, separators and outer spaces.
 */
#include "look/languages.h"

#include <algorithm>
#include <span>

#include "engine/core/utf.h"

namespace ludo::LudoLang {
namespace {

struct Entry {
    std::string_view key;
    std::string_view value;
};

/// Other names that devices give a language; a language's own code needs no entry.
constexpr Entry Aliases[] = {
    {"arabic", "ar"},  {"german", "de"}, {"english", "en"}, {"spanish", "es"},    {"tl", "fil"},
    {"french", "fr"},  {"hindi", "hi"},  {"in", "id"},      {"indonesian", "id"}, {"portuguese", "pt"},
    {"russian", "ru"}, {"thai", "th"},   {"turkish", "tr"}, {"vietnamese", "vi"},
};

constexpr std::string_view TraditionalHints[] = {"hant", "tw", "hk", "mo", "traditional"};

constexpr Entry ScriptFonts[] = {
    {"ar", "NotoNaskhArabic"},    {"ur", "NotoNaskhArabic"}, {"bn", "NotoSansBengali"},  {"hi", "NotoSansDevanagari"},
    {"mr", "NotoSansDevanagari"}, {"kn", "NotoSansKannada"}, {"pa", "NotoSansGurmukhi"}, {"th", "NotoSansThai"},
    {"ta", "NotoSansTamil"},      {"te", "NotoSansTelugu"},
};

std::string_view LookUp(std::span<const Entry> table, std::string_view key, std::string_view fallback) {
    const auto found = std::ranges::find(table, key, &Entry::key);
    return found == table.end() ? fallback : found->value;
}

const Language* Find(std::string_view code) {
    const auto found = std::ranges::find(Languages, code, &Language::code);
    return found == Languages.end() ? nullptr : &*found;
}

}  // namespace

// The result views a table or a literal, not the local copy of the tag, so it outlives the call.
std::string_view Map(std::string_view tag) {
    const std::string plain = ToLowerAscii(ReplaceAll(Utf::Trim(tag), "_", "-"));
    // Chinese goes first because its codes carry a script: the bare head "zh" would match no entry
    // and end as English. "zh_TW" becomes "zh-tw" and gives "zh-Hant".
    if (plain.starts_with("zh") || Contains(plain, "chinese")) {
        const bool traditional =
            std::ranges::any_of(TraditionalHints, [&](auto hint) { return Contains(plain, hint); });
        return traditional ? "zh-Hant" : "zh-Hans";
    }
    // Without a hyphen, find gives npos and the whole tag is kept; "in_ID" is cut to "in", which
    // the aliases turn into "id".
    const std::string head = plain.substr(0, plain.find('-'));
    const Language* language = Find(head);
    return language ? language->code : LookUp(Aliases, head, "en");
}

std::string_view Canon(std::string_view code) {
    const Language* language = Find(code);
    return language ? language->code : Map(code);
}

std::string_view Endonym(std::string_view code) {
    const Language* language = Find(code);
    // The fallback views the caller's own string, which must outlive the result.
    return language ? language->endonym : code;
}

std::string FontFile(std::string_view code) {
    // "hi" gives the Devanagari font, while "fr", which is not in the table, gives plain NotoSans.
    return "DuviduZazud/Fonts/" + std::string{LookUp(ScriptFonts, code, "NotoSans")} + "-Regular";
}

}  // namespace ludo::LudoLang
