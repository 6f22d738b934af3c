#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <boost/asio/ip/address.hpp>

/// Who a connection or a request comes from, as the server's limits count clients.
namespace ludo::server {

/// An address of IPv4 mapped into IPv6, as a dual-stack listener sees IPv4 clients, is the IPv4 one.
boost::asio::ip::address Unmapped(const boost::asio::ip::address& address);

/// The key that every limit counts a client by: an IPv4 address, or the /64 network of an IPv6 one, which is what
/// one line gets.
std::string ClientOf(const boost::asio::ip::address& address);

/// The client that a trusted proxy names in `lastLine`, the value of the request's last "X-Forwarded-For" line: the
/// last entry, since the proxy appends the address that it was reached from and whatever stands before it came from
/// the client. None when that entry is not an address.
std::optional<boost::asio::ip::address> ForwardedFor(std::string_view lastLine);

/// Whether `peer` is the local proxy that the server was told to trust.
bool IsTrustedProxy(const boost::asio::ip::address& peer, bool trustLocalProxy);

}  // namespace ludo::server
