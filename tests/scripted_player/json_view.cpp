/*
 * Parses a text once into a tree and hands out views that point at its nodes. The views share
 * ownership of the root, so a part stays valid after the view it came from is gone. Bad JSON, a
 * missing key or a wrong type throws.
 */
#include "scripted_player/json_view.h"

#include <stdexcept>

namespace ludo {

JsonView::JsonView(std::string_view text) {
    std::optional<JsonNode> parsed = JsonNode::Parse(text);
    if (!parsed) throw std::runtime_error("Not JSON: " + std::string(text));
    root = std::make_shared<const JsonNode>(std::move(*parsed));
    node = root.get();
}

JsonView JsonView::operator[](std::string_view key) const {
    const JsonNode* member = node->Member(key);
    if (!member) throw std::runtime_error("No key " + std::string(key));
    return {root, *member};
}

std::vector<JsonView> JsonView::Items() const {
    std::vector<JsonView> items;
    for (const JsonNode& child : node->children) items.push_back({root, child});
    return items;
}

void JsonView::ThrowWrongType() const {
    throw std::runtime_error("The wrong type at " + node->key);
}

}  // namespace ludo
