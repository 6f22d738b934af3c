#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <boost/asio/ip/address.hpp>

/// Who a connection or a request comes from, as the server's limits count clients.
namespace ludo::server {

/// An address of IPv4 mapped into IPv6, as a dual-stack listener sees IPv4 clients, is the IPv4 one.
boost::asio::ip::address Unmapped(const boost::asio::ip::address& address);

/// The key that every limit counts a client by: an IPv4 address, or the /56 network of an IPv6 one, which is what
/// a home line is commonly given.
std::string ClientOf(const boost::asio::ip::address& address);

/// The key of the clients whose proxy names them in a way that cannot be read. They share it, apart from the proxy.
constexpr std::string_view UnreadableForwarded = "an unreadable X-Forwarded-For";

/// The client that a trusted proxy names in `lastLine`, the value of the request's last "X-Forwarded-For" line, as
/// `ClientOf` gives it. That is the last entry, since the proxy appends the address that it was reached from, and
/// whatever stands before it came from the client. The entry may have a port, and an IPv6 address brackets; one that
/// cannot be read gives `UnreadableForwarded`. None when the line holds no entry.
std::optional<std::string> ForwardedFor(std::string_view lastLine);

/// Whether `peer` is the local proxy that the server was told to trust.
bool IsTrustedProxy(const boost::asio::ip::address& peer, bool trustLocalProxy);

}  // namespace ludo::server
