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
    /// Refuses a field that is absent, no whole number, or out of these bounds.
    int Number(std::string_view name, int low = std::numeric_limits<int>::min(),
               int high = std::numeric_limits<int>::max()) const;

private:
    std::map<std::string, std::string, std::less<>> values;
};

/// None unless the whole text is one.
std::optional<int> ParseInt(std::string_view text);

/// The content of the part of that name in a multipart form; none when there is none.
std::optional<std::string_view> FindPart(std::string_view contentType, std::string_view body, std::string_view name);

}  // namespace ludo::server
