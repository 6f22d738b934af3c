#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

/// Reads fields from the keys of the same names; see `ParseJson`. For `plane.hp` the key is "hp".
#define JSON_FIELDS(reader, ...) (reader).NamedFields(#__VA_ARGS__, __VA_ARGS__)

namespace ludo {

/// A node of a parsed JSON text. Game code reads records with `ParseJson` instead.
struct JsonNode {
    struct List {};
    struct Object {};

    /// None and a warning when the text is broken, longer than 4 MB or absurdly nested. An empty text is just none.
    static std::optional<JsonNode> Parse(std::string_view text);

    /// The object's member of that name, or null.
    const JsonNode* Member(std::string_view name) const;
    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }

    /// A whole number is an integer even when written as 3.0.
    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Object> value;
    /// A list's items, or an object's members sorted by `key`.
    std::vector<JsonNode> children;
    std::string key;
};

/// Fills a record's fields from one JSON object.
class JsonReader {
public:
    /// Reads `node` into `target`, which null leaves as it is. False, with a warning, when a value has the wrong type.
    template <class T>
    static bool Read(const JsonNode& node, T& target);

    template <class T>
    void Field(std::string_view key, T& field) {
        const JsonNode* member = object.Member(key);
        if (ok && member) ok = Read(*member, field);
    }

    /// Reads the keys "seat0", "seat1"... for the prefix "seat".
    template <class T, std::size_t Count>
    void Numbered(std::string_view prefix, std::array<T, Count>& fields) {
        for (std::size_t i = 0; i < Count; ++i) Field(std::string(prefix) + std::to_string(i), fields[i]);
    }

    /// What `JSON_FIELDS` calls.
    template <class... T>
    void NamedFields(std::string_view names, T&... fields) {
        (Field(TakeName(names), fields), ...);
    }

private:
    explicit JsonReader(const JsonNode& node) : object(node) {}
    static std::string_view TakeName(std::string_view& names);
    static bool Mismatch(const JsonNode& node);

    const JsonNode& object;
    bool ok = true;
};

/// The record that a JSON object describes. A record says how it is read, in a member function:
///
///     struct Room {
///         int id = 0;
///         int turn = -1;
///         std::optional<std::vector<SkillCard>> pack;
///         std::array<std::string, 4> seats;
///
///         void ReadJson(JsonReader& json) {
///             JSON_FIELDS(json, id, turn, pack);
///             json.Numbered("seat", seats);
///         }
///     };
///
/// or, where the type must not know about JSON, in a free function of its namespace:
///
///     void ReadJson(JsonReader& json, PlaneState& plane) { json.Field("Zone", plane.zone); }
///
/// Fields may be bool, integers, enumerations (as any integer: check the range), floats, strings, records, and
/// `std::vector` or `std::optional` of these. A key that is absent or null keeps the field's initialiser, so an
/// optional list tells absent from empty; a null in a list is a default item, or an empty optional. Other keys are
/// ignored. A broken text, a value of the wrong type or an integer that does not fit gives no record and a warning.
template <class Record>
std::optional<Record> ParseJson(std::string_view text) {
    const std::optional<JsonNode> root = JsonNode::Parse(text);
    Record record{};
    if (!root || root->IsNull() || !JsonReader::Read(*root, record)) return std::nullopt;
    return record;
}

template <class T>
bool JsonReader::Read(const JsonNode& node, T& target) {
    if (node.IsNull()) return true;
    const auto* integer = std::get_if<std::int64_t>(&node.value);

    if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
        if (!std::holds_alternative<T>(node.value)) return Mismatch(node);
        target = std::get<T>(node.value);
    } else if constexpr (std::integral<T>) {
        if (!integer || !std::in_range<T>(*integer)) return Mismatch(node);
        target = static_cast<T>(*integer);
    } else if constexpr (std::floating_point<T>) {
        if (!integer && !std::holds_alternative<double>(node.value)) return Mismatch(node);
        target = integer ? static_cast<T>(*integer) : static_cast<T>(std::get<double>(node.value));
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (!Read(node, number)) return false;
        target = static_cast<T>(number);
    } else if constexpr (requires { target.has_value(); }) {
        target = typename T::value_type{};
        return Read(node, *target);
    } else if constexpr (requires { target.emplace_back(); }) {
        if (!std::holds_alternative<JsonNode::List>(node.value)) return Mismatch(node);
        target.clear();
        for (const JsonNode& child : node.children) {
            typename T::value_type item{};
            if (!Read(child, item)) return false;
            target.push_back(std::move(item));
        }
    } else {
        if (!std::holds_alternative<JsonNode::Object>(node.value)) return Mismatch(node);
        JsonReader reader(node);
        if constexpr (requires { target.ReadJson(reader); }) {
            target.ReadJson(reader);
        } else {
            ReadJson(reader, target);
        }
        return reader.ok;
    }
    return true;
}

}  // namespace ludo
