/*
 * Checks how a network address becomes the name under which a client is counted, and how that name
 * is taken from a forwarding header. Both paths give an IPv4 address as it is and shorten an IPv6
 * one to its /56 network.
 */
#include "server/transport/client_address.h"

#include <gmock/gmock.h>

namespace ludo::server {
namespace {

TEST(ClientAddress, AnIpv6ClientIsItsWholeSlash56AndAMappedIpv4OneItsIpv4Address) {
    // A /56 keeps the upper byte of the fourth group: ab12 and abff both become ab00 and count as
    // one client, while ac00 is another.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"203.0.113.7", "203.0.113.7"},
        {"::ffff:203.0.113.7", "203.0.113.7"},
        {"2001:db8:0:ab12::1", "2001:db8:0:ab00::/56"},
        {"2001:db8:0:abff:1:2:3:4", "2001:db8:0:ab00::/56"},
        {"2001:db8:0:ac00::1", "2001:db8:0:ac00::/56"},
    };
    for (const auto& [address, client] : cases)
        EXPECT_EQ(ClientOf(boost::asio::ip::make_address(address)), client) << address;
}

TEST(ClientAddress, TheLastForwardedEntryIsReadWithItsPortOrBracketsAndOneThatCannotBeReadIsNotTheProxy) {
    const std::string unreadable(UnreadableForwarded);
    // The last entry that is not empty decides, and an unreadable one does not fall back to the
    // entry before it. A port needs one to five digits, and brackets are for IPv6 alone. A line
    // with no entries gives no value, which callers can tell apart from an unreadable one.
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"203.0.113.7", "203.0.113.7"},
        {"198.51.100.9, 203.0.113.7", "203.0.113.7"},
        {"198.51.100.9,\t203.0.113.7 ", "203.0.113.7"},
        {"203.0.113.7:5555", "203.0.113.7"},
        {"198.51.100.9, 203.0.113.7,", "203.0.113.7"},
        {"203.0.113.7 , ,", "203.0.113.7"},
        {"2001:db8::9", "2001:db8::/56"},
        {"[2001:db8::9]", "2001:db8::/56"},
        {"[2001:db8::9]:443", "2001:db8::/56"},
        {"203.0.113.7, [::ffff:198.51.100.9]:80", "198.51.100.9"},
        {"unknown", unreadable},
        {"203.0.113.7, _hidden", unreadable},
        {"203.0.113.7:http", unreadable},
        {"203.0.113.7:", unreadable},
        {"203.0.113.7:123456", unreadable},
        {"[2001:db8::9", unreadable},
        {"[2001:db8::9]443", unreadable},
        {"[203.0.113.7]", unreadable},
        {"", std::nullopt},
        {" , ", std::nullopt},
    };
    for (const auto& [line, client] : cases) EXPECT_EQ(ForwardedFor(line), client) << '"' << line << '"';
}

}  // namespace
}  // namespace ludo::server
