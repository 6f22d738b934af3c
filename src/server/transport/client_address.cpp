/*
 * Reduces a peer's address, or the one a proxy reports, to the text key that clients are counted
 * by. A forwarded line is cut to its last entry, parsed without exceptions, then put through the
 * same unmapping and network masking as a direct peer, so both routes give one client the same
 * key.
 */
#include "server/transport/client_address.h"

#include <algorithm>

#include <fmt/format.h>

namespace ludo::server {
namespace {

namespace ip = boost::asio::ip;

/// A home line is commonly given a /56, so each of its /64 networks is the same client.
constexpr std::size_t NetworkBytes = 56 / 8;

/// ":" and the digits of a port.
bool IsPort(std::string_view text) {
    constexpr std::size_t MaxDigits = 5;
    return text.size() >= 2 && text.size() <= 1 + MaxDigits && text.front() == ':' &&
           std::all_of(text.begin() + 1, text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// An address as a proxy writes one: "203.0.113.7", "203.0.113.7:5555", "2001:db8::9", "[2001:db8::9]" or
/// "[2001:db8::9]:443".
std::optional<ip::address> ReadAddress(std::string_view entry) {
    boost::system::error_code error;
    ip::address address;
    if (entry.starts_with('[')) {
        const std::size_t end = entry.find(']');
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view after = entry.substr(end + 1);
        if (!after.empty() && !IsPort(after)) return std::nullopt;
        address = ip::make_address_v6(entry.substr(1, end - 1), error);
    } else if (const std::size_t colon = entry.find(':');
               colon != std::string_view::npos && entry.find(':', colon + 1) == std::string_view::npos) {
        if (!IsPort(entry.substr(colon))) return std::nullopt;
        address = ip::make_address_v4(entry.substr(0, colon), error);
    } else {
        address = ip::make_address(entry, error);
    }
    return error ? std::nullopt : std::optional(address);
}

}  // namespace

ip::address Unmapped(const ip::address& address) {
    // The order matters, since `to_v6` throws on an IPv4 address.
    if (address.is_v4() || !address.to_v6().is_v4_mapped()) return address;
    return ip::make_address_v4(ip::v4_mapped, address.to_v6());
}

std::string ClientOf(const ip::address& address) {
    const ip::address unmapped = Unmapped(address);
    if (unmapped.is_v4()) return unmapped.to_string();
    ip::address_v6::bytes_type network = unmapped.to_v6().to_bytes();
    // Clears everything after the seventh byte: 2001:db8:1:2ff::9 becomes 2001:db8:1:200::/56.
    // Rebuilding the address from bytes also drops any scope id.
    std::fill(network.begin() + NetworkBytes, network.end(), 0);
    return fmt::format("{}/{}", ip::address_v6(network).to_string(), NetworkBytes * 8);
}

std::optional<std::string> ForwardedFor(std::string_view lastLine) {
    constexpr std::string_view Blanks = " \t";
    // A list may end in empty entries.
    const std::size_t end = lastLine.find_last_not_of(", \t");
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view last = lastLine.substr(0, end + 1);
    last = last.substr(last.rfind(',') + 1);
    last.remove_prefix(std::min(last.find_first_not_of(Blanks), last.size()));
    const std::optional<ip::address> address = ReadAddress(last);
    return address ? ClientOf(*address) : std::string(UnreadableForwarded);
}

bool IsTrustedProxy(const ip::address& peer, bool trustLocalProxy) {
    return trustLocalProxy && Unmapped(peer).is_loopback();
}

}  // namespace ludo::server
