/*
 * Builds the object by appending to one text, which starts with its opening brace; Take adds the
 * closing one and moves the text out, so it comes last.
 */
#include "server/api/json_writer.h"

#include <fmt/format.h>

namespace ludo::server {

std::string JsonWriter::Take() {
    text += '}';
    return std::move(text);
}

void JsonWriter::Separate() {
    // Quoted text ends in a quote mark, so a brace inside a value never hides a needed comma.
    if (text.back() != '{' && text.back() != '[') text += ',';
}

void JsonWriter::Key(std::string_view prefix, std::string_view suffix) {
    Separate();
    text.append("\"").append(prefix).append(suffix).append("\":");
}

void JsonWriter::Number(std::int64_t number) {
    const fmt::format_int digits(number);
    text.append(digits.data(), digits.size());
}

void JsonWriter::Quote(std::string_view value) {
    text += '"';
    for (const char byte : value) {
        // Without the cast, UTF-8 bytes could be negative and be escaped.
        if (static_cast<unsigned char>(byte) < ' ') {
            text += fmt::format("\\u{:04x}", static_cast<int>(byte));
            continue;
        }
        if (byte == '"' || byte == '\\') text += '\\';
        text += byte;
    }
    text += '"';
}

}  // namespace ludo::server
