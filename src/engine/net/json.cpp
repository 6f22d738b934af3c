/*
 * Parses text with nlohmann::json and moves the result into a tree of JsonNode, so that users of
 * the tree need not know the library. Parse limits size and depth and turns failures into an empty
 * result with a warning. Member relies on the order of the children that Convert leaves. The last
 * two functions serve JsonReader's templates.
 */
#include "engine/net/json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace ludo {
namespace {

using nlohmann::json;

constexpr std::size_t MaxTextSize = 4 << 20;
constexpr int MaxDepth = 64;
/// Up to here a double holds every whole number exactly.
constexpr double LargestExact = 1ll << std::numeric_limits<double>::digits;

// Says whether the number can be held as std::int64_t. 3.0 can; 2.5 and 1e300 cannot and stay
// doubles. The unsigned test comes first because is_number_integer is true for unsigned numbers
// too, even those that are too large.
bool IsInteger(const json& number) {
    if (number.is_number_unsigned()) return std::in_range<std::int64_t>(number.get<std::uint64_t>());
    if (number.is_number_integer()) return true;
    const auto value = number.get<double>();
    return value == std::trunc(value) && std::abs(value) <= LargestExact;
}

bool Convert(json& source, JsonNode& node, int depth) {
    if (source.is_structured()) {
        // The root has depth 0, so 64 nested lists or objects are read and a 65th fails the text.
        // This bounds the recursion.
        if (depth == MaxDepth) return false;
        node.value = JsonNode::List{};
        if (source.is_object()) node.value = JsonNode::Object{};
        node.children.reserve(source.size());
        for (auto member = source.begin(); member != source.end(); ++member) {
            JsonNode& child = node.children.emplace_back();
            // The library's objects iterate in the order of their keys, which keeps the children
            // sorted for the binary search in Member.
            if (source.is_object()) child.key = member.key();
            if (!Convert(*member, child, depth + 1)) return false;
        }
    } else if (source.is_string()) {
        node.value = std::move(source.get_ref<std::string&>());
    } else if (source.is_boolean()) {
        node.value = source.get<bool>();
    } else if (source.is_number() && IsInteger(source)) {
        node.value = source.get<std::int64_t>();
    } else if (source.is_number()) {
        node.value = source.get<double>();
    }
    // A null matches no branch and leaves the node's value at std::monostate, which IsNull looks
    // for.
    return true;
}

}  // namespace

std::optional<JsonNode> JsonNode::Parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text.size() <= MaxTextSize) {
        // With exceptions turned off, a broken text comes back as a discarded value.
        json parsed = json::parse(text, nullptr, false);
        if (JsonNode root; !parsed.is_discarded() && Convert(parsed, root, 0)) return root;
    }
    // The text itself stays out of the log: replies hold tokens and passwords.
    Log::Warn("A text of {} bytes cannot be read as JSON", text.size());
    return std::nullopt;
}

const JsonNode* JsonNode::Member(std::string_view name) const {
    const auto found = std::ranges::lower_bound(children, name, std::less(), &JsonNode::key);
    return found != children.end() && found->key == name ? &*found : nullptr;
}

// Cuts the first name off the list and returns its last part. From "plane.hp, id" it returns "hp"
// and leaves " id"; the next call returns "id" and leaves nothing. Where no space or dot is found,
// npos + 1 wraps to 0 and the whole name stays.
std::string_view JsonReader::TakeName(std::string_view& names) {
    std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(std::min(names.size(), name.size() + 1));
    name = name.substr(0, name.find_last_not_of(' ') + 1);
    return name.substr(name.find_last_of(" .") + 1);
}

bool JsonReader::Mismatch(const JsonNode& node) {
    Log::Warn("A JSON value has the wrong type{}", node.key.empty() ? "" : ": \"" + node.key + '"');
    return false;
}

}  // namespace ludo
