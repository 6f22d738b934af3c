#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/json.h"

namespace ludo {

/// Looks into a JSON text without a record: `room["planes"][0]["Cell"].Int()`.
/// A missing value, or one of another type, throws, which fails the test.
class JsonView {
public:
    explicit JsonView(std::string_view text);

    bool Has(std::string_view key) const { return node->Member(key) != nullptr; }
    JsonView operator[](std::string_view key) const;
    JsonView operator[](int index) const { return {root, node->children.at(index)}; }
    /// The value of "net2" for "net" and seat 2.
    JsonView Of(std::string_view prefix, int seat) const { return (*this)[std::string(prefix) + std::to_string(seat)]; }
    std::vector<JsonView> Items() const;
    int Size() const { return static_cast<int>(node->children.size()); }

    int Int() const { return As<int>(); }
    bool Bool() const { return As<bool>(); }
    std::string Text() const { return As<std::string>(); }

    /// Anything that `ParseJson` reads.
    template <class T>
    T As() const {
        T value{};
        if (!JsonReader::Read(*node, value)) ThrowWrongType();
        return value;
    }

private:
    JsonView(std::shared_ptr<const JsonNode> whole, const JsonNode& part) : root(std::move(whole)), node(&part) {}
    [[noreturn]] void ThrowWrongType() const;

    std::shared_ptr<const JsonNode> root;
    const JsonNode* node = nullptr;
};

}  // namespace ludo
