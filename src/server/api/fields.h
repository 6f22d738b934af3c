#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ludo::server {

/// The fields of a query or of a URL-encoded form. Whatever is malformed is refused.
class Fields {
public:
    /// Refuses broken escapes, and values that are not UTF-8 or hold control characters.
    explicit Fields(std::string_view encoded);

    /// Empty when absent.
    const std::string& Text(std::string_view name) const;
    /// A name that a player chose, without white space at either end. Refuses one that could pass for another on
    /// screen: with a character that shows nothing or turns the direction of what follows it (direction marks and
    /// overrides, zero-width characters, the byte-order mark, line separators, fillers), or with more marks piled on
    /// one letter than any script needs. Joiners stay where a script or an emoji needs them. Its length is the
    /// caller's to judge.
    std::string Name(std::string_view name) const;
    /// Refuses a field that is absent, no whole number, or out of these bounds.
    int Number(std::string_view name, int low = std::numeric_limits<int>::min(),
               int high = std::numeric_limits<int>::max()) const;

private:
    std::map<std::string, std::string, std::less<>> values;
};

/// The text with every character that shows nothing or turns the direction of what follows spelled out, such as
/// "<U+202E>": for a terminal, where one of them could hide or reverse the rest of the line.
std::string SpellHidden(std::string_view text);

/// None unless the whole text is one.
std::optional<int> ParseInt(std::string_view text);

/// The content of the part of that name in a multipart form; none when there is none.
std::optional<std::string_view> FindPart(std::string_view contentType, std::string_view body, std::string_view name);

}  // namespace ludo::server
