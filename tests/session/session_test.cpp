/*
 * Checks how the client addresses its server, words refusals, sends requests and keeps its channel
 * alive. The address and text tests compare plain inputs and outputs, while the request and
 * channel tests talk to a scripted server whose lambda plays the other side of a connection. The
 * server address and the sign-in are global state, so a test sets what it needs before the first
 * call. Time in the channel tests moves only when a test advances the clock.
 */
#include <gmock/gmock.h>

#include "engine/core/utf.h"
#include "engine/net/network.h"
#include "scripted_server/await.h"
#include "session/api.h"
#include "session/channel.h"
#include "session/server_address.h"
#include "support/log_watch.h"

namespace ludo {
namespace {

using testing::HasSubstr;
using Opcode = Peer::Opcode;

// Calls Receive until it yields a message. If the wait ends without one, value() throws rather
// than handing back an empty text.
std::string NextMessage(Channel& channel) {
    std::optional<SocketMessage> message;
    StepUntil([&] { return (message = channel.Receive()).has_value(); });
    return message.value().data;
}

/// One frame of `seconds`, then a wait until any connection that the channel has is lost.
void RunUntilLost(Channel& channel, double seconds) {
    // The single Receive after the clock has moved is where the channel may reconnect. If it does
    // not, the state is Closed already and the wait ends at once.
    Clock::Advance(seconds);
    channel.Receive();
    StepUntil([&] { return channel.State() == SocketState::Closed; });
}

TEST(ServerAddress, GivesEachChannelItsScheme) {
    const std::pair<const char*, const char*> cases[] = {{"https://h", "wss://h/ws/match"},
                                                         {"http://h:8080/", "ws://h:8080/ws/match"},
                                                         {"HTTPS://h", "wss://h/ws/match"},
                                                         {"Http://h:8080", "ws://h:8080/ws/match"},
                                                         {"", "ws://127.0.0.1:8093/ws/match"}};
    for (const auto& [base, socket] : cases) {
        ServerAddress::SetBase(base);
        EXPECT_EQ(ServerAddress::SocketUrl("/ws/match"), socket);
    }
}

TEST(ServerAddress, NamesEachServerOneWayWhateverItsSpellingButTheBuiltInOneByNoAddress) {
    // The host is put in lower case, and a port is dropped only if it is the default of its own
    // scheme: 80 goes under http but stays under https. A path is kept without its last slash.
    const std::pair<const char*, const char*> cases[] = {
        {"http://Friend.Example:8093/", "http://friend.example:8093"},
        {"http://friend.example:80", "http://friend.example"},
        {"https://friend.example:443", "https://friend.example"},
        {"https://friend.example:80", "https://friend.example:80"},
        {"http://[::1]:8093/game/", "http://[::1]:8093/game"},
    };
    for (const auto& [base, identity] : cases) {
        ServerAddress::SetBase(base);
        EXPECT_EQ(ServerAddress::Identity(), identity) << base;
    }
    // The same address has no identity as the built-in server but has one when set as the base, so
    // it is the way of setting it that counts.
    ServerAddress::SetBuiltIn("http://127.0.0.1:40123");
    EXPECT_EQ(ServerAddress::Identity(), "");
    EXPECT_EQ(ServerAddress::Base(), "http://127.0.0.1:40123");
    ServerAddress::SetBase("http://127.0.0.1:40123");
    EXPECT_EQ(ServerAddress::Identity(), "http://127.0.0.1:40123");
}

TEST(ServerAddress, TakesOnlyWebAddressesWithTheirPort) {
    // The second text is a part of the expected complaint, or empty for an accepted address. The
    // colon in "u:p@h" must not be taken for the start of a port. 65535 passes while 0 and 65536
    // do not, and a bad scheme is reported ahead of a bad port.
    const std::pair<const char*, const char*> cases[] = {
        {"http://127.0.0.1:8093", ""},
        {"https://example.org/", ""},
        {"http://[::1]:8093/game", ""},
        {"HTTP://u:p@h:65535", ""},
        {"http://127.0.0.1:", "needs a port after the colon"},
        {"http://127.0.0.1:/", "needs a port after the colon"},
        {"https://[::1]:", "needs a port after the colon"},
        {"http://127.0.0.1:99999", "a port from 1 to 65535 after the colon, not \"99999\""},
        {"http://127.0.0.1:80x", "not \"80x\""},
        {"http://127.0.0.1:0/", "not \"0\""},
        {"https://[::1]:-1", "not \"-1\""},
        {"http://u:p@h:65536", "not \"65536\""},
        {"127.0.0.1:8093", "begins with http://"},
        {"ftp://example.org:99999", "begins with http://"},
        {"http://", "of the form http://HOST:PORT"},
        {"http://bad host:8093", "of the form http://HOST:PORT"},
    };
    for (const auto& [address, issue] : cases) {
        const std::string found = ServerAddress::Issue(address);
        // Every string contains the empty one, so HasSubstr would accept any complaint here. An
        // accepted address needs an exact comparison.
        if (*issue == 0) {
            EXPECT_EQ(found, "") << address;
        } else {
            EXPECT_THAT(found, HasSubstr(issue)) << address;
        }
    }
}

TEST(DeviceQuery, CutsTheSystemNameBeforeEscapingIt) {
    EXPECT_EQ(DeviceQuery("", "", "", ""), "model=&os=&dev=&app=");
    // With 79 letters the slash is character 80, the last one kept, and it then becomes "%2f".
    // Escaping first and cutting at 80 would leave a lone "%".
    const std::string os(79, 'x');
    EXPECT_EQ(DeviceQuery("A b", os + "/y", "d-1", "1.0"), "model=A+b&os=" + os + "%2f&dev=d-1&app=1.0");
}

TEST(PlayerText, IsTheFirstLineCutShort) {
    // Blank lines at the start are skipped, and the chosen line loses the spaces around it.
    EXPECT_EQ(PlayerText("\n 积分不够 \r\nmore", "fallback"), "积分不够");
    // The wide ideographic space counts as blank too.
    EXPECT_EQ(PlayerText(" \n　", "fallback"), "fallback");
    // The limit is 40 characters, not bytes: 39 letters and one Chinese character are kept, which
    // makes 42 bytes in UTF-8.
    EXPECT_EQ(PlayerText(std::string(39, 'a') + "红蓝", "fallback"), std::string(39, 'a') + "红");
}

TEST(RefusalWords, AreTheServersOwnTextElseTheGamesWordsForTheStatus) {
    constexpr std::string_view Busy = "服务器正忙，请稍后再试";
    constexpr std::string_view OutOfReach = "连不上服务器，请稍后再试";
    const std::string proxyPage = "<html><body><h1>503 Service Unavailable</h1></body></html>";
    // Four characters of 3 bytes each make 12 bytes, so a cut at 10 leaves one byte of the fourth.
    // Such a text must not be shown.
    const std::string cutInsideACharacter = std::string{"这局还没"}.substr(0, 10);
    // A readable text from the server wins whatever the status. Markup, JSON, control characters,
    // broken UTF-8 and a gateway's bare English line are passed over for the words of the status.
    // Statuses such as 404 and 409 have none, and the result is empty.
    const std::tuple<int, std::string, std::string_view> cases[]{
        {409, " 还没轮到你\r\n", "还没轮到你"},
        {503, "服务器正忙，请稍后再试", Busy},
        {429, "密码错了太多次，请稍后再试", "密码错了太多次，请稍后再试"},
        {503, proxyPage, Busy},
        {503, "\n<!DOCTYPE html><title>服务暂时不可用</title>", Busy},
        {429, "", Busy},
        {503, "no healthy upstream", Busy},
        {502, proxyPage, OutOfReach},
        {504, "  ", OutOfReach},
        {500, "", "服务器出错了，请稍后再试"},
        {413, "<html>413 Request Entity Too Large</html>", "内容太大了"},
        {409, cutInsideACharacter, ""},
        {409, "房间\x01\x02", ""},
        {409, R"({"pull":true,"id":8})", ""},
        {404, "<html>Not Found</html>", ""},
        {0, "", ""},
    };
    for (const auto& [status, body, words] : cases) {
        EXPECT_EQ(RefusalWords(status, body), words) << status << " " << body;
    }
    // The words for the status come before the caller's fallback, which is used only where the
    // status has none.
    EXPECT_EQ(PlayerText(Reply{.status = 503, .body = proxyPage}, "坐不了"), Busy);
    EXPECT_EQ(PlayerText(Reply{.status = 404, .body = proxyPage}, "坐不了"), "坐不了");
}

TEST(Api, SendsTheTokenOfTheMomentItWasCalled) {
    // The server answers with the request it read, so each reply's body shows what was sent.
    const ScriptedServer server([](Peer& peer) { peer.Respond(200, peer.ReadRequest()); });
    ServerAddress::SetBase(server.Origin());
    SignIn::token = "old";
    // The call is made while the token is "old", but its result is awaited only after the sign-in
    // is cleared.
    auto leave = Api::Post("/api/rooms/" + std::to_string(7) + "/leave");
    EXPECT_THAT(Await(Api::Post("/api/login", {{"username", "a"}}, Api::Anonymous)).body, Not(HasSubstr("Token")));

    // Had the request looked up the token later than the call, it could now go out without one.
    SignIn::Clear();
    EXPECT_THAT(Await(std::move(leave)).body,
                AllOf(HasSubstr("POST /api/rooms/7/leave "), HasSubstr("X-Player-Token: old\r\n")));
    EXPECT_THAT(Await(Api::Get("/api/me")).body, Not(HasSubstr("Token")));
}

TEST(Api, TellsOfARefusedTokenOnlyWhileItIsThePlayers) {
    const ScriptedServer server([](Peer& peer) {
        const std::string request = peer.ReadRequest();
        // The space after the path ends the match there, so "/api/me/bind" gets 403 rather than
        // 401.
        peer.Respond(Contains(request, "/api/me ") ? 401 : 403, "请先登录");
    });
    ServerAddress::SetBase(server.Origin());
    int refusals = 0;
    // The callback refers to a local variable, so it has to be removed before the test returns.
    SignIn::tokenRefused = [&] { ++refusals; };
    SignIn::token = "now";
    // Path, token, and whether the refusal is told.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"/api/me", "now", 1},
        {"/api/me", "before", 0},
        {"/api/me", Api::Anonymous, 0},
        {"/api/me/bind", "now", 0},
    };
    for (const auto& [path, token, told] : cases) {
        refusals = 0;
        Await(Api::Get(path, token));
        EXPECT_EQ(refusals, told) << path << " " << token;
    }
    SignIn::tokenRefused = nullptr;
    SignIn::Clear();
}

TEST(Channel, AnswersPingsButPassesOnWhatOnlyMentionsOne) {
    // Declared before the server, whose lambda refers to it.
    const std::string rooms = R"({"type":"rooms","rooms":[{"name":"ping"}]})";
    const ScriptedServer server([&](Peer& peer) {
        peer.AcceptSocket();
        peer.WriteFrame(Opcode::Text, rooms);
        // The type comes second and after a space, so a search for one fixed spelling of a ping
        // would miss it.
        peer.WriteFrame(Opcode::Text, R"({"at":5, "type": "ping"})");
        // The two messages read are the channel's own pong and then the test's "take".
        for (int i = 0; i < 2; ++i) peer.WriteFrame(Opcode::Text, "heard " + peer.ReadMessage().payload);
        peer.AwaitHangUp();
    });
    Channel channel({});
    channel.Open(server.Origin("ws"));
    EXPECT_EQ(NextMessage(channel), rooms);
    // The ping itself never reaches the caller: the next message is already the server's report of
    // the pong.
    EXPECT_EQ(NextMessage(channel), R"(heard {"type":"pong"})");
    EXPECT_TRUE(Await(channel.Send({"take", true})));
    EXPECT_EQ(NextMessage(channel), "heard take");

    // Closing the channel must settle a send that has not been awaited yet, with false, instead of
    // leaving its caller waiting.
    auto late = channel.Send({"take", true});
    channel.Close();
    EXPECT_FALSE(Await(std::move(late)));
}

// With a pause of 2, the frame at 1.5 s notices the loss, the one at 3 s is 1.5 s later and too
// early, and the one at 4.5 s reconnects. With a spacing of 2, the frame at 1.5 s reconnects at
// once, as the first opening does not count, and then every second frame does, 3 s apart.
TEST(Channel, ReconnectsAsItsRulesSay) {
    // How many connections there have been after each frame, 1.5 s apart, when every one is lost at once.
    const std::pair<ChannelRules, std::vector<int>> cases[] = {
        {{}, {1, 1, 1, 1, 1, 1}},
        {{.reconnect = true, .pause = 2}, {1, 1, 2, 2, 2, 3}},
        {{.reconnect = true, .spacing = 2}, {2, 2, 3, 3, 4, 4}},
    };
    for (const auto& [rules, expected] : cases) {
        // The lambda returns right after the handshake, which ends the connection.
        const ScriptedServer server([](Peer& peer) { peer.AcceptSocket(); });
        Channel channel(rules);
        channel.Open(server.Origin("ws"));
        // The first connection must be gone before the first frame, or the counts would depend on
        // timing.
        StepUntil([&] { return channel.State() == SocketState::Closed; });

        std::vector<int> connections;
        while (connections.size() < expected.size()) {
            RunUntilLost(channel, 1.5);
            connections.push_back(server.Connections());
        }
        EXPECT_EQ(connections, expected);

        // Ten seconds exceed both the pause and the spacing, so an unchanged count shows that
        // Close ended the reconnecting.
        channel.Close();
        RunUntilLost(channel, 10);
        EXPECT_EQ(server.Connections(), expected.back());
    }
}

TEST(Channel, LogsALossOnceAndWithoutTheAddress) {
    const LogWatch log;
    // The channel with an empty tag must log nothing, since one warning is expected from the two
    // together.
    for (const char* tag : {"[LudoNet] ", ""}) {
        Channel channel({.logTag = tag});
        channel.Open("ws://127.0.0.1:1/ws/match?token=secret");
        ASSERT_TRUE(WaitForNetwork());
        // The second call finds the same loss again and must not log it again.
        channel.Receive();
        channel.Receive();
    }
    EXPECT_THAT(log.Warnings(), ElementsAre(AllOf(testing::StartsWith("[LudoNet] "), Not(HasSubstr("secret")))));
}

}  // namespace
}  // namespace ludo
