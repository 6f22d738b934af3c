#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ludo {

/// Escapes a query or form value: a space becomes "+", reserved and non-ASCII bytes "%" and two lower-case hex digits.
std::string UrlEscape(std::string_view text);

struct FormField {
    FormField(std::string fieldName, std::string_view text) : name(std::move(fieldName)), value(text) {}
    FormField(std::string fieldName, std::integral auto number)
        : FormField(std::move(fieldName), std::to_string(number)) {}

    std::string name;
    std::string value;
};

/// The fields of a form or a query, not yet escaped: `{{"player", userId}, {"plane", 3}}`.
using Form = std::vector<FormField>;

/// "name=value&name=value", escaped.
std::string EncodeForm(const Form& form);

/// An absolute address, taken apart.
struct Url {
    /// None when the text is not an absolute address.
    static std::optional<Url> Parse(const std::string& text);

    bool IsLoopback() const;

    /// In lower case.
    std::string scheme;
    /// An IPv6 address comes without its brackets.
    std::string host;
    /// Empty for the scheme's usual port.
    std::string port;
    /// The path and the query.
    std::string target;
};

}  // namespace ludo
