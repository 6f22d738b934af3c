#pragma once

#include <array>
#include <string>
#include <string_view>

/// What is known about the languages, whichever of them is in use.
namespace ludo::LudoLang {

struct Language {
    std::string_view code;
    std::string_view endonym;  ///< Its own name for itself, in logical order.
};

/// The language that the game's texts are written in.
inline constexpr std::string_view SourceCode = "zh-Hans";

/// In the order that the picker lists them.
inline constexpr auto Languages = std::to_array<Language>({
    {"zh-Hans", "简体中文"}, {"zh-Hant", "繁體中文"}, {"en", "English"}, {"hi", "हिन्दी"},     {"id", "Indonesia"},
    {"ms", "Melayu"},        {"vi", "Tiếng Việt"},    {"th", "ไทย"},     {"bn", "বাংলা"},     {"ar", "العربية"},
    {"ur", "اردو"},          {"ta", "தமிழ்"},          {"te", "తెలుగు"},   {"mr", "मराठी"},     {"pa", "ਪੰਜਾਬੀ"},
    {"kn", "ಕನ್ನಡ"},          {"fil", "Filipino"},     {"es", "Español"}, {"pt", "Português"}, {"fr", "Français"},
    {"de", "Deutsch"},       {"tr", "Türkçe"},        {"ru", "Русский"},
});

constexpr bool IsChinese(std::string_view code) {
    return code.starts_with("zh");
}

constexpr bool IsRightToLeft(std::string_view code) {
    return code == "ar" || code == "ur";
}

/// The code for a locale tag ("pt_BR") or the English name of a language; English for one that we do not have.
std::string_view Map(std::string_view tag);
/// `code` itself when it is one of ours, else what it maps to.
std::string_view Canon(std::string_view code);
/// For an unknown code, the code itself.
std::string_view Endonym(std::string_view code);

inline constexpr std::string_view ChineseFontFile = "DuviduZazud/NotoSansSC-Regular";
/// The font resource for the script of `code`. Chinese is not among them: it has `ChineseFontFile`.
std::string FontFile(std::string_view code);

}  // namespace ludo::LudoLang
