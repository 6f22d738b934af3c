#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "server/refusal.h"

namespace ludo::server {

/// What a request's header says about where its body ends, as the parser read it.
struct Framing {
    /// 10 for HTTP/1.0, 11 for HTTP/1.1.
    int version = 11;
    /// The value of each "Transfer-Encoding" line, in order.
    std::span<const std::string_view> transferEncodings;
    bool hasContentLength = false;
    /// Whether the parser reads the body as chunked.
    bool chunked = false;
    int hostLines = 1;
};

/// The refusal of a request whose body's end is not certain, or could be told apart by a proxy in front of the server:
/// a transfer coding other than one final "chunked", or one beside a length or in HTTP/1.0, or a second host. What
/// follows such a header may be the body or a request of its own, so the connection must close after the refusal.
std::optional<Refusal> FramingRefusal(const Framing& framing);

}  // namespace ludo::server
