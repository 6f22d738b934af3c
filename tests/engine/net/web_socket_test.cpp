/*
 * Drives the client socket against servers that follow a script frame by frame, and checks its
 * states, its queues and the reasons it gives. Messages that came in before a close can still be
 * received after it, and messages queued before the socket is destroyed are still sent. The last
 * test covers certificates for both https and wss. Server scripts run beside the test, so what
 * they share with it is either atomic or read after an atomic flag.
 */
#include "engine/net/web_socket.h"

#include <atomic>
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/net/http.h"
#include "engine/net/network.h"
#include "scripted_server/await.h"

namespace ludo {
namespace {

using Opcode = Peer::Opcode;

// Steps the scene until the socket has closed; false means that it did not do so in the time
// StepUntil allows.
bool Closes(const WebSocket& socket) {
    return StepUntil([&] { return socket.State() == SocketState::Closed; });
}

TEST(WebSocket, JoinsFramesAndKeepsWhatCameBeforeTheClose) {
    const std::string take(200'000, '\xFF');
    const ScriptedServer server([&](Peer& peer) {
        const std::string request = peer.AcceptSocket();
        // The frame ends two bytes into a character of three, E7 BA A2, whose last byte opens the
        // next frame. The text can be checked as UTF-8 only once it is joined.
        peer.WriteFrame(Opcode::Text, request.substr(0, request.find(" HTTP")) + " \xE7\xBA", false);
        peer.WriteFrame(Opcode::Continuation, "\xA2");
        // 0xFF occurs nowhere in UTF-8, so these bytes arrive whole only if binary messages are
        // not treated as text.
        peer.WriteFrame(Opcode::Binary, take);
        peer.WriteFrame(Opcode::Close, "");
        peer.ReadMessage();
    });
    WebSocket socket(server.Origin("ws") + "/ws/match?token=a%2f");
    ASSERT_TRUE(Closes(socket));
    EXPECT_EQ(socket.Error(), "");
    EXPECT_FALSE(socket.Send({"too late"}));

    // The two calls run in the order written, so the first takes the older message.
    const SocketMessage text = socket.Receive().value(), binary = socket.Receive().value();
    EXPECT_EQ(text.data, "GET /ws/match?token=a%2f 红");
    EXPECT_FALSE(text.binary);
    EXPECT_TRUE(binary.binary && binary.data == take);
    EXPECT_FALSE(socket.Receive());
}

TEST(WebSocket, SendsWhatIsQueuedBeforeSayingGoodbye) {
    // Not locked: the server's script fills it, and the test reads it only after seeing the flag
    // that is set behind the last push.
    std::vector<Peer::Frame> heard;
    std::atomic<bool> over = false;
    const ScriptedServer server([&](Peer& peer) {
        peer.AcceptSocket();
        for (int i = 0; i < 3; ++i) heard.push_back(peer.ReadMessage());
        over = true;
    });
    const std::string take(300'000, '\x80');
    {
        WebSocket socket(server.Origin("ws"));
        // Waits for the handshake, so that both messages are queued on an open socket just before
        // it is destroyed.
        ASSERT_TRUE(WaitForNetwork());
        EXPECT_TRUE(socket.Send({take, true}));
        EXPECT_TRUE(socket.Send({"last"}));
    }
    ASSERT_TRUE(StepUntil([&] { return over.load(); }));
    EXPECT_TRUE(heard[0].opcode == Opcode::Binary && heard[0].payload == take);
    EXPECT_TRUE(heard[1].opcode == Opcode::Text && heard[1].payload == "last");
    // 0x03E8 is 1000, the code for a normal closure. It comes third, behind both messages.
    EXPECT_TRUE(heard[2].opcode == Opcode::Close && heard[2].payload == "\x03\xE8");
}

TEST(WebSocket, FailsWithAReasonThatDoesNotHoldTheAddress) {
    // The refusal's body repeats the request, token and all, so a reason that quoted the body
    // would give the address away.
    const ScriptedServer refusing([](Peer& peer) { peer.Respond(401, peer.ReadRequest()); });
    const ScriptedServer vanishing([](Peer& peer) { peer.AcceptSocket(); });
    const ScriptedServer wordy([](Peer& peer) {
        peer.AcceptSocket();
        peer.WriteFrame(Opcode::Text, std::string(101, 'a'));
        peer.ReadMessage();
    });
    for (const std::string& origin : {refusing.Origin("ws"), vanishing.Origin("ws"), wordy.Origin("ws"),
                                      wordy.Origin("http"), std::string("ws://127.0.0.1:1"), std::string()}) {
        SCOPED_TRACE(origin);
        // The limit of 100 bytes is one less than the message from the wordy server.
        WebSocket socket(origin + "/?token=secret", 100);
        ASSERT_TRUE(Closes(socket));
        EXPECT_THAT(socket.Error(), AllOf(Not(testing::IsEmpty()), Not(testing::HasSubstr("secret"))));
        EXPECT_FALSE(socket.Receive());
    }
}

TEST(WebSocket, CanBeDroppedWhileTheServerKeepsItWaiting) {
    const ScriptedServer silent([](Peer& peer) { peer.AwaitHangUp(); });
    // Each socket is destroyed at once, with its handshake unanswered and a message waiting.
    // Dropping it must not wait for the server.
    for (int i = 0; i < 20; ++i) WebSocket(silent.Origin("ws")).Send({"never"});
    {
        const WebSocket socket(silent.Origin("ws"));
        EXPECT_FALSE(WaitForNetwork(std::chrono::milliseconds(20)));
        EXPECT_EQ(socket.State(), SocketState::Connecting);
    }
    EXPECT_TRUE(WaitForNetwork(std::chrono::seconds(10)));
}

TEST(Tls, AcceptsOnlyATrustedCertificateForTheRightName) {
    const struct {
        const char* name;
        bool trusted, accepted;
    } cases[] = {{"localhost", true, true}, {"localhost", false, false}, {"elsewhere.test", true, false}};
    // The variable names the file of certificates that OpenSSL accepts as authorities. Both
    // servers have a certificate of their own, so it is set again before the second connection.
    for (const auto& [name, trusted, accepted] : cases) {
        SCOPED_TRACE(testing::Message() << name << (trusted ? ", trusted" : ", not trusted"));
        const ScriptedServer web([](Peer& peer) { peer.Respond(200, peer.ReadRequest()); }, name);
        if (trusted) setenv("SSL_CERT_FILE", web.CertificateFile().c_str(), 1);
        EXPECT_EQ(Await(Fetch({.url = web.Origin("https")})).ok, accepted);

        // Keeps the socket open after the handshake, so that its state can be looked at.
        const auto hold = [](Peer& peer) {
            peer.AcceptSocket();
            peer.AwaitHangUp();
        };
        const ScriptedServer channel(hold, name);
        if (trusted) setenv("SSL_CERT_FILE", channel.CertificateFile().c_str(), 1);
        const WebSocket socket(channel.Origin("wss"));
        ASSERT_TRUE(WaitForNetwork());
        EXPECT_EQ(socket.State(), accepted ? SocketState::Open : SocketState::Closed) << socket.Error();
        // The next case may rely on the variable being unset, as the second does after the first.
        unsetenv("SSL_CERT_FILE");
    }
}

}  // namespace
}  // namespace ludo
