/*
 * Runs real requests against scripted servers in the same process and checks both what goes over
 * the wire and what comes back. Most tests await one fetch to its end; the last two run it as a
 * task on a scene object, to see in which frame it ends and what stopping it does. A failure has
 * one shape throughout: not ok, status 0, an empty body and a reason that repeats nothing private.
 */
#include "engine/net/http.h"

#include <atomic>
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/net/network.h"
#include "scripted_server/await.h"

namespace ludo {
namespace {

using namespace std::literals;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Sends the whole request back as the body, so that a test can read its request line, headers and
// payload from the response.
void Echo(Peer& peer) {
    peer.Respond(200, peer.ReadRequest());
}

TEST(Url, EscapesExactlyTheReservedBytes) {
    EXPECT_EQ(UrlEscape("aZ09-._~()* 红\n"), "aZ09-._~()*+%e7%ba%a2%0a");
    EXPECT_EQ(UrlEscape("!\"#$%&'+,/:;<=>?@[\\]^`{|}").size(), 25 * 3);
}

TEST(Http, AServerForManyRequestsKeepsNoDescriptorOfThoseThatHaveEnded) {
    // The listing's own descriptor is counted both before and after, so it cancels out of the
    // difference.
    const auto open = [] { return std::ranges::distance(std::filesystem::directory_iterator("/proc/self/fd")); };
    const ScriptedServer server(Echo);
    const auto before = open();
    for (int request = 0; request < 60; ++request) Await(Fetch({.url = server.Origin()}));
    // One descriptor left behind per request would add 60, far above the margin of 10. The count
    // is polled because the last connections may still be closing.
    EXPECT_TRUE(StepUntil([&] { return open() < before + 10; })) << open() - before << " more are open";
}

TEST(Http, SendsGetsFormsAndFiles) {
    const ScriptedServer server(Echo);
    const std::string url = server.Origin() + "/api/x?a=1";

    EXPECT_THAT(Await(Fetch({.url = url, .headers = {{"X-Name", "value"}}})).body,
                AllOf(StartsWith("GET /api/x?a=1 "), HasSubstr("\r\nX-Name: value\r\n")));
    // A form that is present but empty still makes the request a POST, with a length of 0.
    EXPECT_THAT(Await(Fetch({.url = url, .form = Form{}})).body, AllOf(StartsWith("POST "), HasSubstr("Length: 0\r")));
    EXPECT_THAT(Await(Fetch({.url = url, .form = Form{{"name", "a&b=c"}, {"shot", -1}}})).body,
                AllOf(HasSubstr("x-www-form-urlencoded"), EndsWith("\r\n\r\nname=a%26b%3dc&shot=-1")));

    // The s suffix keeps the leading NUL, at which a plain C string would end. NUL, 0xFF and a
    // line break show that the file travels byte for byte.
    const std::string bytes = "\0\xFF\r\n"s + std::string(1'400'000, 'x');
    const std::string upload = Await(Fetch({.url = url, .file = FilePart{"file", "a.png", "image/png", bytes}})).body;
    EXPECT_NE(upload.find("name=\"file\"; filename=\"a.png\"\r\nContent-Type: image/png\r\n\r\n" + bytes + "\r\n--"),
              std::string::npos);
}

TEST(Http, DeliversTheBodyOfAnErrorStatus) {
    const ScriptedServer server([](Peer& peer) {
        peer.ReadRequest();
        peer.Respond(403, "已拒绝");
    });
    const HttpResponse response = Await(Fetch({.url = server.Origin()}));
    EXPECT_FALSE(response.ok);
    EXPECT_EQ(response.status, 403);
    EXPECT_EQ(response.body, "已拒绝");
}

TEST(Http, FailsWithAReasonAndNoBody) {
    const ScriptedServer server([](Peer& peer) {
        const std::string request = peer.ReadRequest();
        // Nine bytes are announced and two sent, so the body is cut short although its status was
        // 200.
        if (request.starts_with("GET /cut")) return peer.Write("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n{}");
        if (request.starts_with("GET /file")) return peer.Respond(302, "", "Location: file:///etc/passwd\r\n");
        if (request.starts_with("GET /stall")) return peer.AwaitHangUp();
        peer.Respond(200, "12345");
    });
    const HttpRequest requests[] = {
        {.url = server.Origin() + "/cut?secret"},
        {.url = server.Origin() + "/file?secret"},
        {.url = server.Origin() + "/stall?secret", .stallLimit = 50ms},
        {.url = server.Origin() + "/long?secret", .maxBodySize = 4},
        {.url = server.Origin(), .headers = {{"X-Name", "secret\r\nX-Other: 1"}}},
        {.url = "http://127.0.0.1:1/nobody?secret"},
        {.url = "file:///etc/passwd"},
        {.url = "/api/secret"},
    };
    for (const HttpRequest& request : requests) {
        SCOPED_TRACE(request.url);
        const HttpResponse response = Await(Fetch(request));
        EXPECT_FALSE(response.ok);
        // Status 0 holds even where a status line had arrived, as for /cut and /file, so callers
        // can tell a failed transfer from an error status.
        EXPECT_EQ(response.status, 0);
        EXPECT_EQ(response.body, "");
        EXPECT_THAT(response.error, AllOf(Not(testing::IsEmpty()), Not(HasSubstr("secret"))));
    }
}

TEST(Http, TakesNoTokenOrPasswordAlongARedirect) {
    const ScriptedServer other(Echo);
    const ScriptedServer server([&](Peer& peer) {
        peer.ReadRequest();
        // A 307 asks for the same method and body again at the new address, which here belongs to
        // another server.
        peer.Respond(307, "", "Location: " + other.Origin() + "/moved\r\n");
    });
    EXPECT_FALSE(Await(Fetch({.url = server.Origin(), .headers = {{"X-Token", "secret"}}})).ok);
    EXPECT_FALSE(Await(Fetch({.url = server.Origin(), .form = Form{{"password", "secret"}}})).ok);
    // Has to come before the plain request below, which does follow the redirect and connects.
    EXPECT_EQ(other.Connections(), 0);
    EXPECT_THAT(Await(Fetch({.url = server.Origin()})).body, StartsWith("GET /moved"));
}

TEST(Http, EndsInTheFrameAfterTheNetworkWasWaitedFor) {
    const ScriptedServer server(Echo);
    std::optional<HttpResponse> response;
    // The task writes into the local response when the fetch ends, so the response must outlive
    // the task.
    Object::Create("host").Add<Component>().Run(Keep(Fetch({.url = server.Origin()}), &response));
    ASSERT_TRUE(WaitForNetwork());
    // The answer is already in after the wait, yet the task sees it one frame later. This keeps a
    // fetch from ending in its starting frame, however quick the network is.
    Scene::Update();
    EXPECT_FALSE(response) << "not in the frame it started in";
    Scene::Step();
    EXPECT_TRUE(response && response->ok);
    Scene::Clear();
}

TEST(Http, AStoppedTaskDropsItsRequest) {
    // Atomic because the server's script sets them while the test polls them.
    std::atomic<bool> asked = false, hungUp = false;
    const ScriptedServer server([&](Peer& peer) {
        peer.ReadRequest();
        asked = true;
        peer.AwaitHangUp();
        hungUp = true;
    });
    std::optional<HttpResponse> response;
    const TaskHandle task =
        Object::Create("host").Add<Component>().Run(Keep(Fetch({.url = server.Origin(), .stallLimit = 1h}), &response));
    ASSERT_TRUE(StepUntil([&] { return asked.load(); }));
    // The wait gives up after 1 ms and says false, as the request is still under way.
    EXPECT_FALSE(WaitForNetwork(1ms));

    task.Stop();
    // The server noticing the hang-up proves that the connection itself was dropped, beyond the
    // task no longer listening.
    EXPECT_TRUE(StepUntil([&] { return hungUp.load(); }));
    EXPECT_TRUE(WaitForNetwork());
    EXPECT_FALSE(response);
    Scene::Clear();
}

}  // namespace
}  // namespace ludo
