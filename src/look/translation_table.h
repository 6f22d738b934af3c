#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ludo {

constexpr bool Han(char32_t character) {
    return character >= 0x4E00 && character <= 0x9FFF;
}

bool HasHan(std::string_view text);

/// The translations of one language, keyed by the Chinese texts as the game writes them.
class TranslationTable {
public:
    TranslationTable() = default;
    /// Each line of `file` is a Chinese text, a tab and its translation; \n and \t stand for a line break and a tab.
    /// Lines that start with # and malformed ones are skipped; of two lines with one key the later holds.
    explicit TranslationTable(std::string_view file);

    /// The entry for the whole text, or else the text with every known phrase replaced where it stands as a word of its
    /// own, longest phrase first, and without the spaces that this leaves at its end. None when there is nothing to
    /// translate: no entry and no Chinese.
    std::optional<std::string> Translate(std::string_view source) const;

private:
    struct Phrase {
        std::u32string key;
        std::u32string value;
    };

    void ReplaceBounded(std::u32string& text, const Phrase& phrase) const;
    bool Bounded(std::u32string_view text, std::size_t at, std::size_t length) const;
    /// The Chinese that touches a phrase does not run into it: there is none, or it is an entry itself.
    bool OpenEdge(std::u32string_view touching) const;

    std::unordered_map<std::string, std::string> exact;
    std::vector<Phrase> phrases;
};

}  // namespace ludo
