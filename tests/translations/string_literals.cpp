/*
 * Scans C++ source once, character by character, and collects its string literals with the call or
 * braces around them. A stack of the words before open brackets supplies the receiver, while
 * comments and character literals are skipped so that their quotes and brackets do not disturb it.
 */
#include "translations/string_literals.h"

#include <algorithm>
#include <cctype>

namespace ludo {
namespace {

bool InWord(char character) {
    // The cast is needed because `isalnum` is undefined for negative values, which bytes of UTF-8
    // text can be.
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
}

std::string_view LastWord(std::string_view code) {
    std::size_t begin = code.size();
    while (begin > 0 && InWord(code[begin - 1])) --begin;
    return code.substr(begin);
}

/// Reads from the opening quote at `at`, and leaves that on the closing one.
std::string ReadQuoted(std::string_view source, std::size_t& at) {
    std::string text;
    for (const char quote = source[at++]; at < source.size() && source[at] != quote; ++at) {
        const bool escaped = source[at] == '\\' && at + 1 < source.size();
        if (escaped) ++at;
        // Other escapes keep just the character after the backslash, so \" gives a quote.
        text += escaped && source[at] == 'n' ? '\n' : source[at];
    }
    return text;
}

}  // namespace

std::vector<StringLiteral> StringLiterals(std::string_view source) {
    std::vector<StringLiteral> literals;
    // The empty entry at the bottom is never popped, so `back()` is valid outside brackets and
    // with unbalanced ones.
    std::vector<std::string_view> calls{""};
    for (std::size_t at = 0; at < source.size(); ++at) {
        const std::string_view before = source.substr(0, at), rest = source.substr(at), word = LastWord(before);
        // In 65'519 the word before the quote starts with a digit, so the quote opens no literal.
        const bool digitSeparator = !word.empty() && std::isdigit(static_cast<unsigned char>(word[0]));
        if (rest.starts_with("//")) {
            at += std::min(rest.find('\n'), rest.size());
        } else if (rest[0] == '(' || rest[0] == '{') {
            // `format` passes on the receiver around it: in Card(fmt::format("x")) the text
            // belongs to Card.
            calls.push_back(word == "format" ? calls.back() : word);
        } else if ((rest[0] == ')' || rest[0] == '}') && calls.size() > 1) {
            calls.pop_back();
        } else if (rest[0] == '\'' && !digitSeparator) {
            ReadQuoted(source, at);
        } else if (rest[0] == '"') {
            const std::string_view receiver = before.ends_with("name = ") ? ".name" : calls.back();
            literals.push_back({ReadQuoted(source, at), std::string{receiver}});
        }
    }
    return literals;
}

}  // namespace ludo
