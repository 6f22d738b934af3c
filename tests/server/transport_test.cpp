/*
 * Talks to a running server in raw bytes, so that each test decides exactly where a header, a
 * chunk or a frame ends. A test writes its bytes, collects what comes back and judges it with two
 * small parsers, one for HTTP status lines and one for WebSocket close frames. The number of
 * statuses matters as much as their values, since it tells how many requests the server saw in the
 * bytes.
 */
#include <fmt/format.h>

#include "server/fixture.h"

namespace ludo::server {
namespace {

using namespace Refusals;
using testing::ElementsAre;
using testing::EndsWith;
using TransportTest = ServerTest;

/// The status of each response in what a connection received.
std::vector<int> Statuses(std::string_view received) {
    // The space after the version keeps a request line from matching, as a line break follows the
    // version there. Three digits must come next, or std::stoi throws.
    constexpr std::string_view StatusLine = "HTTP/1.1 ";
    std::vector<int> statuses;
    for (std::size_t at = received.find(StatusLine); at != std::string_view::npos;
         at = received.find(StatusLine, at + 1)) {
        statuses.push_back(std::stoi(std::string(received.substr(at + StatusLine.size(), 3))));
    }
    return statuses;
}

/// The code of the first close frame among the server's frames, or -1.
int CloseCode(std::string_view frames) {
    // Without the cast, a byte from 0x80 up could be negative and spoil the shifts below.
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(frames[at]); };
    while (frames.size() >= 2) {
        // The view must begin at a frame. A server's frames carry no mask, so the payload follows
        // the length at once. A length of 126 or 127 says that the real one is in the next 2 or 8
        // bytes, high byte first: bytes 1 and 0 give 1 << 8 | 0 = 256.
        std::size_t length = byte(1) & 0x7F;
        std::size_t start = 2;
        if (length >= 126) {
            start += length == 126 ? 2 : 8;
            length = 0;
            for (std::size_t i = 2; i < start && i < frames.size(); ++i) length = length << 8 | byte(i);
        }
        // The payload of a close frame begins with the code, high byte first: 0x03 0xEA gives 768
        // + 234 = 1002. A close frame without both bytes gives -1.
        if ((byte(0) & 0x0F) == 0x8) return frames.size() >= start + 2 ? byte(start) << 8 | byte(start + 1) : -1;
        // A frame that is cut short uses up the rest of the view, which ends the loop.
        frames.remove_prefix(std::min(start + length, frames.size()));
    }
    return -1;
}

TEST_F(TransportTest, WhatFollowsAHeaderWithoutACertainEndOfItsBodyIsNeverServed) {
    const ScriptedPlayer victim = Guest();
    // This is a complete request with a valid token, so it would get an answer of its own if the
    // server went on reading after a refused header.
    const std::string smuggled =
        fmt::format("GET /api/me HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Player-Token: {}\r\n\r\n", victim.token);
    // Chunked after gzip, on one line or two, is CodingUnknown: the end of such a body can be
    // found, but its coding is not accepted. The other cases are Malformed.
    const struct {
        std::string_view version;
        std::string_view rest;
        Refusal refusal;
    } cases[] = {
        {"1.1", "Transfer-Encoding: xchunked\r\n\r\n", Malformed},
        {"1.1", "Transfer-Encoding: gzip\r\n\r\n", Malformed},
        {"1.1", "Transfer-Encoding: identity\r\n\r\n", Malformed},
        {"1.1", "Transfer-Encoding: chunked, identity\r\n\r\n", Malformed},
        {"1.1", "Transfer-Encoding: chunked, chunked\r\n\r\n", Malformed},
        {"1.1", "Transfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n", CodingUnknown},
        {"1.1", "Transfer-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", CodingUnknown},
        {"1.1", "Transfer-Encoding: gzip\r\nContent-Length: 0\r\n\r\n", Malformed},
        {"1.0", "Transfer-Encoding: chunked\r\nConnection: keep-alive\r\n\r\n0\r\n\r\n", Malformed},
        {"1.1", "Host: 127.0.0.2\r\nContent-Length: 0\r\n\r\n", Malformed},
        // A proxy that ends a chunk's line at a bare LF would read "x" as the line after it.
        {"1.1", "Transfer-Encoding: chunked\r\n\r\n1;a=\"\n\"\r\nx\r\n0\r\n\r\n", Malformed},
        {"1.1", "Transfer-Encoding: chunked\r\n\r\n0;a=\"\\\n\"\r\n\r\n", Malformed},
    };
    for (const auto& [version, rest, refusal] : cases) {
        // Each case needs its own connection, because a refusal ends it.
        const RawConnection connection(server->Port(), ScriptedPlayer::NewAddress());
        connection.Send(fmt::format("POST /api/feedback HTTP/{}\r\nHost: 127.0.0.1\r\n{}{}", version, rest, smuggled));
        const std::string received = connection.ReceiveAll();
        // One status alone shows that the second request got no answer, and the text at the very
        // end shows that nothing came after the refusal.
        EXPECT_THAT(Statuses(received), ElementsAre(refusal.status)) << rest;
        EXPECT_THAT(received, EndsWith(std::string(refusal.text))) << rest;
        EXPECT_TRUE(connection.HungUp(0ms)) << rest;
    }

    // A body chunked once, in any case, with an extension, is read as a body, and the connection goes on.
    Connection connection(server->Port(), victim.address);
    // The chunks of 4 and 3 bytes join into the form "text=hi".
    EXPECT_EQ(
        connection
            .Exchange(fmt::format("POST /api/feedback HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Player-Token: {}\r\n"
                                  "Transfer-Encoding: Chunked\r\n\r\n4;from=game\r\ntext\r\n3\r\n=hi\r\n0\r\n\r\n",
                                  victim.token))
            .status,
        200);
    // The request that went unanswered above succeeds here on the same connection. So its token
    // was good all along, and the chunked body was read to its exact end.
    EXPECT_EQ(connection.Exchange(smuggled).status, 200);
}

TEST_F(TransportTest, TheAnswerToAHeadHasAHeaderAlone) {
    const ScriptedPlayer player = Guest();
    const RawConnection connection(server->Port(), player.address);
    // Both requests go out in one write, so the second answer must follow the first directly.
    connection.Send(
        fmt::format("HEAD / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"
                    "GET /api/me HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Player-Token: {}\r\nConnection: close\r\n\r\n",
                    player.token));
    const std::string received = connection.ReceiveAll();
    EXPECT_THAT(Statuses(received), ElementsAre(NotFound.status, 200));
    // What follows the first answer's header is the second answer.
    EXPECT_EQ(received.substr(received.find("\r\n\r\n") + 4, 12), "HTTP/1.1 200") << received;
}

TEST_F(TransportTest, ChunkExtensionsCountTowardTheLimitOfTheBody) {
    std::string manySmallChunks;
    // Each round adds 1 byte of data and about 1000 of extension, so the whole holds 20 bytes of
    // data in some 20,000 sent. Counting the data alone would let it pass.
    for (int i = 0; i < 20; ++i) manySmallChunks += fmt::format("1;{}\r\nx\r\n", std::string(1000, 'a'));
    const std::string cases[] = {
        manySmallChunks + "0\r\n\r\n",
        fmt::format("0;{}\r\n\r\n", std::string(20'000, 'a')),
        "1;" + std::string(100'000, 'a'),
    };
    // The last body never ends its first chunk line, so the server must refuse it without waiting
    // for the line to end.
    for (const std::string& body : cases) {
        const RawConnection connection(server->Port(), ScriptedPlayer::NewAddress());
        connection.Send("POST /api/guest HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n" + body);
        const std::string received = connection.ReceiveAll();
        EXPECT_THAT(Statuses(received), ElementsAre(TooLarge.status)) << body.substr(0, 40);
        EXPECT_TRUE(connection.HungUp(0ms)) << body.substr(0, 40);
    }
}

TEST_F(TransportTest, BehindAProxyATrailerCannotNameTheClient) {
    // Declared before the server, the folder is destroyed after it.
    const TemporaryFolder otherFolder;
    const LocalServer proxied(
        {.dataFolder = otherFolder.Path(), .behindProxy = true, .manualClock = true, .quickStorage = true});
    // The proxy appends the player's address to the header; a trailer comes after it.
    for (int guest = 0; guest <= 20; ++guest) {
        // The header names the same address each time and the trailer a new one. Guests 0 to 19
        // are accepted and guest 20 is refused, so all are counted under the header's address. If
        // the trailer were believed, guest 20 would look like a new client.
        const ServerReply reply =
            Connection(proxied.Port())
                .Exchange(fmt::format("POST /api/guest HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                      "X-Forwarded-For: 192.0.2.1\r\nTransfer-Encoding: chunked\r\n"
                                      "\r\n0\r\nX-Forwarded-For: 198.51.100.{}\r\n\r\n",
                                      guest));
        EXPECT_EQ(reply.status, guest < 20 ? 200 : TooManyAccounts.status) << guest;
    }
}

TEST_F(TransportTest, AChannelClosedWithACodeOutsideTheProtocolsIsClosedAsAProtocolError) {
    const ScriptedPlayer player = Guest();
    constexpr int ProtocolError = 1002;
    // Each pair is the code sent and the code expected back. 1000 and 4999 are echoed, while 1005,
    // 2999, 5000 and 65535 are answered with 1002.
    const std::pair<int, int> cases[] = {
        {1000, 1000},          {4999, 4999},          {1005, ProtocolError},
        {2999, ProtocolError}, {5000, ProtocolError}, {65535, ProtocolError},
    };
    for (const auto& [sent, answered] : cases) {
        const RawConnection connection(server->Port(), player.address);
        connection.Send(fmt::format(
            "GET /ws/presence?token={} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
            "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n\r\n",
            player.token));
        // Stops here if the upgrade was refused, so that a failure below is about the close code.
        ASSERT_FALSE(connection.HungUp()) << "the handshake";
        // A client's frame is masked, here with a key of zeros, which leaves the code as it is.
        const std::array<char, 8> close{
            '\x88', '\x82', 0, 0, 0, 0, static_cast<char>(sent >> 8), static_cast<char>(sent & 0xFF)};
        // The size is passed because the frame contains zero bytes, at which a plain C string
        // would end.
        connection.Send({close.data(), close.size()});
        EXPECT_EQ(CloseCode(connection.ReceiveAll()), answered) << sent;
        EXPECT_TRUE(connection.HungUp(0ms)) << sent;
    }
}

}  // namespace
}  // namespace ludo::server
