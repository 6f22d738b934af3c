#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/platform/resources.h"

namespace ludo {

/// Keeps what was made from each resource file, so that none is read, or complained about, twice.
template <class Pointer>
class ResourceCache {
public:
    /// None when the resource is missing; otherwise what `make()` gave the first time.
    template <class Make>
    Pointer Get(std::string_view name, std::initializer_list<std::string_view> extensions, Make&& make) {
        const auto file = Resources::Find(name, extensions);
        if (!file) return nullptr;
        auto found = made.find(file->native());
        if (found == made.end()) found = made.emplace(file->native(), make()).first;
        return found->second;
    }

private:
    std::map<std::string, Pointer> made;
};

}  // namespace ludo
