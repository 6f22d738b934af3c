#include "server/transport/client_address.h"

#include <algorithm>

namespace ludo::server {

namespace ip = boost::asio::ip;

ip::address Unmapped(const ip::address& address) {
    if (address.is_v4() || !address.to_v6().is_v4_mapped()) return address;
    return ip::make_address_v4(ip::v4_mapped, address.to_v6());
}

std::string ClientOf(const ip::address& address) {
    const ip::address unmapped = Unmapped(address);
    if (unmapped.is_v4()) return unmapped.to_string();
    ip::address_v6::bytes_type network = unmapped.to_v6().to_bytes();
    std::fill(network.begin() + network.size() / 2, network.end(), 0);
    return ip::address_v6(network).to_string() + "/64";
}

std::optional<ip::address> ForwardedFor(std::string_view lastLine) {
    const std::string_view last = lastLine.substr(lastLine.rfind(',') + 1);
    constexpr std::string_view Blanks = " \t";
    const std::size_t start = last.find_first_not_of(Blanks);
    if (start == std::string_view::npos) return std::nullopt;
    boost::system::error_code error;
    const auto address = ip::make_address(last.substr(start, last.find_last_not_of(Blanks) + 1 - start), error);
    return error ? std::nullopt : std::optional(address);
}

bool IsTrustedProxy(const ip::address& peer, bool trustLocalProxy) {
    return trustLocalProxy && Unmapped(peer).is_loopback();
}

}  // namespace ludo::server
