#pragma once

#include <string_view>

namespace ludo::server {

/// Why a request is turned down. It is thrown before anything has changed, and becomes the response.
struct Refusal {
    int status = 400;
    std::string_view text;
};

inline void Require(bool condition, const Refusal& otherwise) {
    if (!condition) throw otherwise;
}

}  // namespace ludo::server
