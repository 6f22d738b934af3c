#include "server/transport/framing.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

#include "server/texts.h"

namespace ludo::server {
namespace {

bool IsChunked(std::string_view coding) {
    constexpr std::string_view Chunked = "chunked";
    return std::ranges::equal(coding, Chunked, [](char given, char wanted) {
        return std::tolower(static_cast<unsigned char>(given)) == wanted;
    });
}

/// Calls `visit` with each coding of the lines, in order, trimmed; empty list elements are none.
template <typename Visit>
void ForEachCoding(std::span<const std::string_view> lines, Visit visit) {
    constexpr std::string_view Blanks = " \t";
    for (std::string_view line : lines) {
        while (!line.empty()) {
            const std::size_t comma = std::min(line.find(','), line.size());
            const std::string_view element = line.substr(0, comma);
            line.remove_prefix(std::min(comma + 1, line.size()));
            const std::size_t start = element.find_first_not_of(Blanks);
            if (start != std::string_view::npos)
                visit(element.substr(start, element.find_last_not_of(Blanks) + 1 - start));
        }
    }
}

}  // namespace

std::optional<Refusal> FramingRefusal(const Framing& framing) {
    if (framing.hostLines > 1) return Refusals::Malformed;
    if (framing.transferEncodings.empty()) return std::nullopt;
    if (framing.version < 11 || framing.hasContentLength) return Refusals::Malformed;

    int codings = 0;
    int chunkedOnes = 0;
    bool lastIsChunked = false;
    ForEachCoding(framing.transferEncodings, [&](std::string_view coding) {
        ++codings;
        lastIsChunked = IsChunked(coding);
        chunkedOnes += lastIsChunked ? 1 : 0;
    });
    // Unless the body is chunked last and once, nothing says where it ends. The parser must agree, or it would read
    // the body otherwise than was checked here.
    if (!lastIsChunked || chunkedOnes > 1 || !framing.chunked) return Refusals::Malformed;
    if (codings > 1) return Refusals::CodingUnknown;
    return std::nullopt;
}

}  // namespace ludo::server
