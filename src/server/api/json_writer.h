#pragma once

#include <concepts>
#include <cstdint>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>

namespace ludo::server {

/// Writes one JSON object, compact and in literal UTF-8: the client recognises messages by pieces of their text.
///
/// A value is a bool, an integer, an enumeration, a text, a range of values, a function that fills a nested object,
/// or a record for which there is a `void Write(JsonWriter&, const Record&)`.
class JsonWriter {
public:
    template <class T>
    JsonWriter& Field(std::string_view key, const T& value) {
        Key(key, {});
        Value(value);
        return *this;
    }

    /// The keys "seat0" to "seat3" for the prefix "seat", with the values that `valueOf` gives for 0 to 3.
    JsonWriter& PerSeat(std::string_view prefix, auto valueOf) {
        for (int seat = 0; seat < 4; ++seat) {
            Key(prefix, std::string_view("0123").substr(seat, 1));
            Value(valueOf(seat));
        }
        return *this;
    }

    /// A list with an object for each item, which `fill(item)` writes the fields of.
    JsonWriter& Objects(std::string_view key, const auto& items, auto fill) {
        Key(key, {});
        List(items, [&](const auto& item) { Value([&] { fill(item); }); });
        return *this;
    }

    /// The finished text.
    std::string Take();

private:
    template <class T>
    void Value(const T& value) {
        if constexpr (std::same_as<T, bool>) {
            text += value ? "true" : "false";
        } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
            Number(static_cast<std::int64_t>(value));
        } else if constexpr (std::convertible_to<T, std::string_view>) {
            Quote(value);
        } else if constexpr (std::ranges::range<T>) {
            List(value, [this](const auto& item) { this->Value(item); });
        } else if constexpr (std::invocable<T>) {
            text += '{';
            value();
            text += '}';
        } else {
            Value([&] { Write(*this, value); });
        }
    }

    void List(const auto& items, auto write) {
        text += '[';
        for (const auto& item : items) {
            Separate();
            write(item);
        }
        text += ']';
    }

    void Separate();
    void Key(std::string_view prefix, std::string_view suffix);
    void Number(std::int64_t number);
    void Quote(std::string_view value);

    std::string text = "{";
};

}  // namespace ludo::server
