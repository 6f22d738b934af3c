/*
 * Converts between UTF-8 bytes and code points, and builds measuring, cutting and trimming on
 * that. Decode, Length, Cut and Trim walk the text with Next, which moves on by at least one byte
 * even over broken input, so their loops end. Append is the reverse, one character at a time.
 */
#include "engine/core/utf.h"

#include <bit>

namespace ludo::Utf {
namespace {

constexpr char32_t Replacement = 0xFFFD;

// A character above U+FFFF is a surrogate pair in UTF-16, so it counts twice.
int Units(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

}  // namespace

char32_t Next(std::string_view text, std::size_t& offset) {
    // The caller must keep `offset` below the size of the text; there is no check here.
    const auto lead = static_cast<unsigned char>(text[offset++]);
    // The leading one bits give the length: none is ASCII, one is a continuation byte out of
    // place, and 0xE2 (1110 0010) opens three bytes.
    const int bytes = std::countl_one(lead);
    if (bytes == 0) return lead;
    if (bytes == 1 || bytes > 4) return Replacement;

    char32_t character = lead & (0x7F >> bytes);
    for (int i = 1; i < bytes; ++i) {
        // The byte that does not fit is left unread, so the next call takes it as a start of its
        // own.
        if (offset == text.size() || (text[offset] & 0xC0) != 0x80) return Replacement;
        character = character << 6 | (text[offset++] & 0x3F);
    }
    // The smallest character that needs each length. The bytes C0 80 give 0, which is below 0x80
    // and so is refused as overlong.
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < Smallest[bytes] || character > 0x10FFFF || surrogate ? Replacement : character;
}

void Append(std::string& text, char32_t character) {
    constexpr unsigned Leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    // For U+20AC two bytes follow: the lead is 0xE0 | 0x2, and the whole is E2 82 AC.
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(Leads[following] | character >> (6 * following));
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();) characters += Next(text, offset);
    return characters;
}

std::string Encode(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) Append(bytes, character);
    return bytes;
}

int Length(std::string_view text) {
    int units = 0;
    for (std::size_t offset = 0; offset < text.size();) units += Units(Next(text, offset));
    return units;
}

std::string Cut(std::string_view text, int units) {
    std::size_t end = 0;
    // `end` moves only after a character that fitted. With 2 units, "a" leaves 1, a following
    // emoji would leave -1, and the cut is "a".
    for (std::size_t offset = 0; offset < text.size(); end = offset) {
        units -= Units(Next(text, offset));
        if (units < 0) break;
    }
    return std::string{text.substr(0, end)};
}

bool IsSpace(char32_t character) {
    constexpr std::u32string_view Singles = U" \x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000";
    return (character >= '\t' && character <= '\r') || (character >= 0x2000 && character <= 0x200A) ||
           Singles.find(character) != std::u32string_view::npos;
}

std::string Trim(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t at = offset;
        if (IsSpace(Next(text, offset))) continue;
        // `end` is 0 only until the first character that is not a space, so `begin` is set once.
        if (end == 0) begin = at;
        end = offset;
    }
    return std::string{text.substr(begin, end - begin)};
}

}  // namespace ludo::Utf

namespace ludo {

std::string ReplaceAll(std::string text, std::string_view part, std::string_view replacement) {
    // An empty part would be found at each position, and the loop would not end.
    if (part.empty()) return text;
    // The search goes on behind the inserted text, so a replacement that contains `part` is not
    // replaced again.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + replacement.size())) {
        text.replace(at, part.size(), replacement);
    }
    return text;
}

std::string ToLowerAscii(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return text;
}

}  // namespace ludo
