/*
 * Decodes URL-encoded fields, parses whole numbers and finds a part in a multipart body. The
 * splitting rests on TakeUntil, which shortens the view it is given, so the order of its calls
 * matters. Fields throws a refusal on bad input, while ParseInt and FindPart return none.
 */
#include "server/api/fields.h"

#include <algorithm>
#include <charconv>

#include "engine/core/utf.h"
#include "server/texts.h"

namespace ludo::server {
namespace {

/// Returns what stands before the first `mark`, and leaves what follows it.
std::string_view TakeUntil(std::string_view& text, std::string_view mark) {
    // "a=1&b=2" cut at "&" gives "a=1" and leaves "b=2"; without a mark, the head is everything
    // and nothing is left.
    const std::string_view head = text.substr(0, text.find(mark));
    text.remove_prefix(std::min(text.size(), head.size() + mark.size()));
    return head;
}

template <class T>
std::optional<T> Parse(std::string_view text, int base) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    // Parsing stops at the first foreign character, so the end is compared too: "12x" gives none,
    // as does a number that overflows.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

bool IsControl(char32_t character) {
    return character < U' ' || (character >= 0x7f && character < 0xa0);
}

std::string Unescape(std::string_view escaped) {
    std::string text;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '%') {
            text += escaped[i] == '+' ? ' ' : escaped[i];
            continue;
        }
        const auto byte = Parse<unsigned char>(escaped.substr(i + 1, 2), 16);
        // The length check catches a cut-off escape: a final "%4" would otherwise parse as the
        // byte 4.
        Require(byte && i + 2 < escaped.size(), Refusals::Malformed);
        text += static_cast<char>(*byte);
        i += 2;
    }
    const std::u32string characters = Utf::Decode(text);
    // Checked once all bytes are joined, since one character may span several escapes, as in
    // "%C3%A9".
    Require(Utf::Encode(characters) == text && std::ranges::none_of(characters, IsControl), Refusals::Malformed);
    return text;
}

}  // namespace

Fields::Fields(std::string_view encoded) {
    while (!encoded.empty()) {
        std::string_view field = TakeUntil(encoded, "&");
        // Splitting precedes unescaping, so "%26" and "%3D" can stand inside a value.
        std::string name = Unescape(TakeUntil(field, "="));
        // The first of duplicate names wins: "a=1&a=2" keeps "1".
        values.emplace(std::move(name), Unescape(field));
    }
}

const std::string& Fields::Text(std::string_view name) const {
    static const std::string absent;
    const auto found = values.find(name);
    return found == values.end() ? absent : found->second;
}

int Fields::Number(std::string_view name, int low, int high) const {
    const std::optional<int> number = ParseInt(Text(name));
    Require(number && *number >= low && *number <= high, Refusals::Malformed);
    return *number;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text, 10);
}

std::optional<std::string_view> FindPart(std::string_view contentType, std::string_view body, std::string_view name) {
    TakeUntil(contentType, "boundary=");
    std::string_view boundary = TakeUntil(contentType, ";");
    if (boundary.size() >= 2 && boundary.front() == '"') boundary = boundary.substr(1, boundary.size() - 2);
    if (boundary.empty()) return std::nullopt;

    const std::string delimiter = "\r\n--" + std::string(boundary);
    // The first delimiter may open the body with no line break before it, so it is sought without
    // one.
    TakeUntil(body, std::string_view(delimiter).substr(2));
    while (Contains(body, delimiter)) {
        std::string_view part = TakeUntil(body, delimiter);
        // The space before "name" keeps "filename" from matching. Cutting off the headers leaves
        // the content, a view into the body that must not outlive it.
        if (Contains(TakeUntil(part, "\r\n\r\n"), " name=\"" + std::string(name) + '"')) return part;
    }
    return std::nullopt;
}

}  // namespace ludo::server
