/*
 * Drives the account screens by a robot's taps and typing against small scripted servers, and
 * checks three things: what the player sees, which requests the servers heard, and what the stored
 * settings hold afterwards. A test sets the replies first, opens the account, and steps frames
 * until the state it waits for is there. A path without a reply gets a 404, and many tests count
 * on that to make the automatic sign-in fail and bring up the form. That first attempt is in the
 * request counts too. The server's address, the sign-in and the settings are shared state, so the
 * order of switching server, saving a login and opening matters.
 */
#include "session/sign_in.h"

#include <algorithm>
#include <future>
#include <map>
#include <mutex>

#include "account/ludo_account_ui.h"
#include "account/remembered_login.h"
#include "engine/canvas/text_field.h"
#include "engine/core/utf.h"
#include "engine/net/url.h"
#include "engine/platform/files.h"
#include "engine/platform/key_store.h"
#include "engine/platform/resources.h"
#include "engine/platform/settings.h"
#include "look/ludo_lang.h"
#include "scripted_server/scripted_server.h"
#include "session/current_room.h"
#include "session/server_address.h"
#include "support/engine_test.h"

namespace ludo {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

/// The status of a reply that does not come before the test is over.
constexpr int Stalled = 0;

/// A server that answers each path with a fixed reply, and all else with 404, and keeps every request that it hears.
class FixedReplies {
public:
    // Releases a handler that is stalled in `Serve` before the members are destroyed; otherwise it
    // would wait on for a promise that nobody keeps.
    ~FixedReplies() { letGo.set_value(); }

    std::string Origin() const { return server.Origin(); }

    void Answer(const std::string& path, int status, std::string body) {
        const std::scoped_lock lock{gate};
        // Replaces an earlier reply for the same path, so a test can change the server's mind
        // between two requests.
        replies[path] = {status, std::move(body)};
    }

    /// Of one path, or of all with an empty one.
    std::vector<std::string> Requests(std::string_view path = {}) {
        const std::scoped_lock lock{gate};
        std::vector<std::string> found;
        for (const auto& [asked, request] : requests) {
            if (path.empty() || asked == path) found.push_back(request);
        }
        return found;
    }

private:
    void Serve(Peer& peer) {
        const std::string request = peer.ReadRequest();
        const std::size_t from = request.find(' ') + 1;
        // Cuts the path out of the request line, without its query: in "GET /api/me HTTP/1.1" it
        // starts at 4 and the next space is at 11, which gives the 7 characters "/api/me".
        const std::string path = request.substr(from, request.find_first_of(" ?", from) - from);
        std::unique_lock lock{gate};
        // Recorded before any reply goes out, so a test can wait for the arrival of a request that
        // is never answered.
        requests.emplace_back(path, request);
        // The reply is copied while the lock is held, since `Answer` may replace it as soon as the
        // lock is gone.
        const auto [status, body] = replies.contains(path) ? replies[path] : std::pair{404, std::string{}};
        lock.unlock();
        // Waits with the lock released, so that the test can still set replies and read requests.
        // The connection gets no reply.
        if (status == Stalled) return over.wait();
        peer.Respond(status, body, "Connection: close\r\n");
    }

    std::mutex gate;
    std::map<std::string, std::pair<int, std::string>> replies;
    std::vector<std::pair<std::string, std::string>> requests;
    std::promise<void> letGo;
    std::shared_future<void> over = letGo.get_future();
    // Declared last, so it is built after and destroyed before the members that its handler uses.
    ScriptedServer server{[this](Peer& peer) { Serve(peer); }};
};

/// The account alone, against a server that stands in for the one inside the game.
class SignInTest : public EngineTest {
protected:
    // The tests look for the texts in Chinese, so the language is fixed first. A server set as
    // built in has an empty `Identity`, which is why its logins are stored under plain keys such
    // as "ludo.user".
    SignInTest() {
        LudoLang::Choose("zh-Hans");
        ServerAddress::SetBuiltIn(server.Origin());
    }

    void Answer(const std::string& path, int status, std::string body) { server.Answer(path, status, std::move(body)); }
    std::vector<std::string> Requests(std::string_view path) { return server.Requests(path); }

    void OpenToForm() {
        LudoAccountUI::Open({});
        AwaitForm();
    }

    /// Past its intro.
    void AwaitForm() {
        ASSERT_TRUE(StepUntil([] { return Scene::Find("登录画布") != nullptr; }));
        robot.Frames();
        // The intro does not come with each opening of the form, so it is skipped only where it is
        // found.
        if (Scene::Find("跳过开场")) robot.Tap("跳过开场");
    }

    void OpenToLobby() {
        // The guest that most tests play as: name "红", token "T1", password "made", balance 7. The
        // reply is used only when no login is remembered; with one, the account asks "/api/login"
        // instead and the test must answer that.
        Answer("/api/guest", 200, R"({"id":"红","token":"T1","password":"made","balance":7})");
        LudoAccountUI::Open({});
        ASSERT_TRUE(StepUntil([] { return SignIn::signedIn; }));
        robot.Frames();
    }

    /// As a start of the game does, after the one before it was quit.
    void Restart() {
        if (Object* account = Scene::Find("玩家登录")) account->Destroy();
        robot.Frames();
        SignIn::Clear();
        LudoAccountUI::Open({});
    }

    void Fill(std::string_view field, std::string text) {
        robot.Tap(*Scene::Find(field));
        // Selects what the field holds, such as a remembered name, so that the typed text replaces
        // it and is not added to it.
        robot.Press(Key::SelectAll);
        robot.Type(std::move(text));
    }

    static bool Awaits(std::string_view text) {
        return StepUntil([&] { return Robot::Shows(text); });
    }
    static std::string Typed(std::string_view field) { return Scene::Find(field)->Get<TextField>()->Text(); }
    static bool Ticked() { return Scene::Find("记住")->FindDeep("选中")->ActiveSelf(); }

    FixedReplies server;
};

// The stored password is plain text. The request must carry it as it was, and the store must
// afterwards hold a text that unseals to the same password. The login's reply names no id, so the
// remembered name becomes the user id.
TEST_F(SignInTest, APlainPasswordOfAnEarlierVersionLogsInAndIsSealed) {
    Settings::SetString("ludo.user", "amy");
    Settings::SetString("ludo.pass", "old-secret");
    Answer("/api/login", 200, R"({"token":"T1"})");
    OpenToLobby();
    EXPECT_THAT(Requests("/api/login").at(0), HasSubstr("username=amy&password=old-secret"));
    EXPECT_EQ(SignIn::userId, "amy");
    EXPECT_EQ(KeyStore::Unseal(Settings::GetString("ludo.pass")), "old-secret");
}

TEST_F(SignInTest, APasswordWithoutItsKeyShowsTheFormAndMakesNoGuest) {
    // Sealed in the old profile and stored in the new one, so the key that would unseal it is not
    // there. The name is still known, which is enough to show the form in place of making a guest.
    const std::string sealed = KeyStore::Seal("secret").value();
    UserProfile::OpenTemporary();
    Settings::SetString("ludo.user", "amy");
    Settings::SetString("ludo.pass", sealed);
    OpenToForm();
    EXPECT_EQ(Typed("邮箱或账号"), "amy");
    EXPECT_EQ(Typed("密码"), "");
    EXPECT_TRUE(Requests("/api/guest").empty());
}

TEST_F(SignInTest, ARefusedOrTokenlessLoginKeepsTheRememberedOne) {
    RememberedLogin::Save("amy", "secret");
    // With no reply set, the automatic login as amy gets a 404 and the form opens. What follows is
    // tried by hand as bob, and none of it may replace amy in the store.
    OpenToForm();
    Fill("邮箱或账号", "bob");
    // Status, body and the notice expected. A 200 without a usable token counts as a failed login,
    // a text of the server's own is shown trimmed, and a proxy's page gives way to the game's own
    // words.
    const std::tuple<int, std::string, std::string> cases[]{
        {200, R"({"id":"bob"})", "账号或密码错误"},
        {200, "<html>", "账号或密码错误"},
        {403, "请求已拒绝", "账号或密码错误"},
        {429, " 慢一点\n", "慢一点"},
        {502, "<html><body><h1>502 Bad Gateway</h1></body></html>", "连不上服务器，请稍后再试"},
    };
    for (const auto& [status, body, notice] : cases) {
        Answer("/api/login", status, body);
        robot.Tap("进入大厅");
        EXPECT_TRUE(Awaits(notice)) << body;
        // The first three cases expect the same words, so each notice is closed before the next
        // try; one left open would satisfy `Awaits` too early.
        robot.Tap("知道了");
    }
    EXPECT_FALSE(SignIn::signedIn);
    EXPECT_EQ(RememberedLogin::Load().user, "amy");
}

TEST_F(SignInTest, ALoginWithoutAnIdEntersUnderTheTypedNameAndObeysTheRememberBox) {
    RememberedLogin::Save("amy", "secret");
    OpenToForm();
    // Set only now: the automatic login has already failed with a 404, so the form is open with
    // amy's name and password filled in.
    Answer("/api/login", 200, R"({"token":"T1"})");
    // The box starts ticked because a login is remembered, so this tap unticks it, and the login
    // that follows must remove the stored password.
    robot.Tap("记住账号和密码");
    robot.Tap("进入大厅");
    ASSERT_TRUE(StepUntil([] { return SignIn::signedIn; }));
    EXPECT_EQ(SignIn::userId, "amy");
    EXPECT_EQ(SignIn::balance, SignIn::UnknownBalance);
    EXPECT_FALSE(Settings::Has("ludo.pass"));
}

TEST_F(SignInTest, ARegistrationWhoseLoginFailsAsksToLogIn) {
    RememberedLogin::Save("amy", "secret");
    OpenToForm();
    robot.Tap("没有账号？注册");
    // Name and first password are already filled in from the remembered login, so only the phone
    // number and the repeated password, which must match "secret", are typed.
    Fill("手机号", "13800138000");
    Fill("再输入一次密码", "secret");
    // Only the registration is answered. The login that follows it gets a 404, so the account
    // exists but the player is not in; the form must return to logging in, with the password
    // empty.
    Answer("/api/register", 200, "");
    robot.Tap("注册并登录");
    ASSERT_TRUE(Awaits("注册成功，请登录"));
    EXPECT_TRUE(Robot::Shows("进入大厅"));
    EXPECT_EQ(Typed("密码"), "");
}

TEST_F(SignInTest, TheSubmitKeyRestsWhileAFormIsUnderWay) {
    RememberedLogin::Save("amy", "secret");
    OpenToForm();
    Answer("/api/login", Stalled, "");
    robot.Tap("进入大厅");
    // The first request is the automatic login, answered with a 404; the second is the one from
    // the tap, which stays unanswered and keeps the form under way.
    ASSERT_TRUE(StepUntil([&] { return Requests("/api/login").size() == 2; }));
    robot.Tap("没有账号？注册");
    robot.Tap("注册并登录");
    // The registration form lacks its phone number, so a submit key that worked would raise a
    // notice with this button. Its absence shows that the tap did nothing.
    EXPECT_FALSE(Robot::Shows("知道了"));
}

TEST_F(SignInTest, SignOutLeavesTheRoomAndThenLogsOutWithTheOldToken) {
    OpenToLobby();
    LudoLang::Choose("en");
    robot.Frames();
    // A player's name is not a text of the game: "红" must stay as it is in English and not turn
    // into "Red".
    EXPECT_TRUE(Robot::Shows("红"));
    EXPECT_FALSE(Robot::Shows("Red"));
    LudoLang::Choose("zh-Hans");
    Snapshot(robot, "account-chip");

    CurrentRoom::id = 12;
    robot.Tap("退出");
    // Put back right after the tap, so the request to leave must have taken the number 12 by then.
    CurrentRoom::id = 0;
    // The token is gone at once, yet both requests below still carry T1: they must take their
    // token before the sign-in is cleared.
    EXPECT_TRUE(SignIn::token.empty());
    ASSERT_TRUE(StepUntil([&] { return !Requests("/api/logout").empty(); }));
    EXPECT_THAT(Requests("/api/rooms/12/leave").at(0), HasSubstr("X-Player-Token: T1"));
    EXPECT_THAT(Requests("/api/logout").at(0), HasSubstr("X-Player-Token: T1"));
    // The one guest is from the opening; signing out must not make another.
    EXPECT_EQ(Requests("/api/guest").size(), 1u);
}

TEST_F(SignInTest, RepliesToTheOldAccountAreDropped) {
    OpenToLobby();
    Answer("/api/me", 200, R"({"balance":999})");
    // Sent in the old token just before the sign-out, so its reply arrives when nobody is signed
    // in. The frames after the logout give the 999 time to do harm; the balance must stay unknown.
    SignIn::PullBalance();
    LudoAccountUI::SignOutNow();
    ASSERT_TRUE(StepUntil([&] { return !Requests("/api/logout").empty(); }));
    robot.Frames(10);
    EXPECT_EQ(SignIn::balance, SignIn::UnknownBalance);
}

TEST_F(SignInTest, ARefusedTokenSignsInAgainOnceThenLeavesItToThePlayer) {
    OpenToLobby();
    Answer("/api/me", 401, "请先登录");
    Answer("/api/login", 200, R"({"id":"红","token":"T2","balance":7})");
    // Two requests in flight in the same token are both refused. The first refusal starts the new
    // login, and the second must not start another, which the count of one login checks.
    SignIn::PullBalance();
    SignIn::PullBalance();
    ASSERT_TRUE(StepUntil([] { return SignIn::token == "T2"; }));
    robot.Frames(5);
    ASSERT_EQ(Requests("/api/login").size(), 1u);
    // The escaped bytes are "红" in UTF-8. The login uses the password that the server made for the
    // guest, as the player never typed one.
    EXPECT_THAT(Requests("/api/login").at(0), HasSubstr("username=%e7%ba%a2&password=made"));
    EXPECT_TRUE(SignIn::signedIn);
    EXPECT_FALSE(Scene::Find("登录画布"));

    // The new token refused at once: no second attempt, but the form, filled in, and a word of why.
    SignIn::PullBalance();
    ASSERT_TRUE(StepUntil([] { return Scene::Find("跳过开场") != nullptr; }));
    // The reason must wait until the intro is over, and is looked for again after it is skipped.
    EXPECT_FALSE(Robot::Shows("请先登录"));
    robot.Tap("跳过开场");
    ASSERT_TRUE(Awaits("请先登录"));
    EXPECT_FALSE(SignIn::signedIn);
    EXPECT_EQ(Requests("/api/login").size(), 1u);
    EXPECT_EQ(Typed("邮箱或账号"), "红");
    robot.Tap("知道了");

    // Later the remembered login is tried again; the server refuses it too.
    Answer("/api/login", 200, R"({"id":"红","token":"T3"})");
    robot.Tap("进入大厅");
    ASSERT_TRUE(StepUntil([] { return SignIn::token == "T3"; }));
    // With a minute gone by, a refused token may lead to an automatic login again, unlike the
    // refusal that came right after the last one. Three logins in all: automatic, by hand,
    // automatic.
    Clock::Advance(60);
    Answer("/api/login", 401, "账号或密码错误");
    SignIn::PullBalance();
    ASSERT_TRUE(Awaits("请先登录"));
    EXPECT_EQ(Requests("/api/login").size(), 3u);
}

TEST_F(SignInTest, AServerOutOfReachIsToldOnTheFormOnceAndItsAddressLogged) {
    // Nothing is expected to listen on this port, so the request fails without any status, unlike
    // the refusals in the other tests.
    ServerAddress::SetBase("http://127.0.0.1:1");
    OpenToForm();
    ASSERT_TRUE(Awaits("网络没接上"));
    EXPECT_TRUE(log.Warned("http://127.0.0.1:1"));
    robot.Tap("知道了");
    robot.Frames(5);
    // Once closed, the notice must not come back by itself, and the form stays usable.
    EXPECT_FALSE(Robot::Shows("网络没接上"));
    EXPECT_TRUE(Robot::Shows("进入大厅"));
}

TEST_F(SignInTest, AServerThatAsksToWaitOrThatAProxyCannotReachIsToldOnTheForm) {
    // The path that the automatic sign-in takes, its refusal, and what the form then says.
    const std::tuple<const char*, int, const char*, const char*> cases[]{
        {"/api/guest", 429, "这个网络新建的账号太多了，请稍后再试", "这个网络新建的账号太多了，请稍后再试"},
        {"/api/guest", 503, "服务器正忙，请稍后再试", "服务器正忙，请稍后再试"},
        {"/api/guest", 503, "", "服务器正忙，请稍后再试"},
        {"/api/guest", 503, "<html><body><h1>503 Service Unavailable</h1></body></html>", "服务器正忙，请稍后再试"},
        {"/api/guest", 502, "<html><body><h1>502 Bad Gateway</h1></body></html>", "连不上服务器，请稍后再试"},
        {"/api/login", 503, "服务器正忙，请稍后再试", "服务器正忙，请稍后再试"},
        {"/api/login", 504, "", "连不上服务器，请稍后再试"},
    };
    for (const auto& [path, status, body, notice] : cases) {
        // From the first "/api/login" case on a login is remembered and each start uses it, so the
        // guest cases have to come before.
        if (std::string_view{path} == "/api/login") RememberedLogin::Save("amy", "secret");
        Answer(path, status, body);
        Restart();
        AwaitForm();
        EXPECT_TRUE(Awaits(notice)) << path << " " << status;
    }
    // A server that is busy or out of reach has not judged the login, so it must still be
    // remembered.
    EXPECT_EQ(RememberedLogin::Load().user, "amy");
}

TEST_F(SignInTest, EachServerKeepsALoginOfItsOwnAndHearsNoOther) {
    FixedReplies other;
    RememberedLogin::SaveGuest("红", "inside-secret");
    // The server inside the game keeps its login under the plain key; another server's key ends in
    // "@" and its address, as checked further down.
    EXPECT_EQ(Settings::GetString("ludo.user"), "红");

    // The first visit elsewhere: a guest of its own, as at a first start.
    ServerAddress::SetBase(other.Origin());
    other.Answer("/api/guest", 200, R"({"id":"蓝","token":"T2","password":"friend-secret","balance":0})");
    other.Answer("/api/register", 200, "");
    other.Answer("/api/login", 200, R"({"id":"amy","token":"T3","balance":0})");
    LudoAccountUI::Open({});
    ASSERT_TRUE(StepUntil([] { return SignIn::signedIn; }));
    robot.Frames();
    EXPECT_EQ(SignIn::userId, "蓝");
    EXPECT_TRUE(other.Requests("/api/login").empty());

    // Registering there forgets only its own guest, after the warning.
    robot.Tap("头像");
    robot.Tap("切换账号");
    robot.Tap("忘掉这个账号");
    AwaitForm();
    EXPECT_EQ(Typed("邮箱或账号"), "");
    robot.Tap("没有账号？注册");
    Fill("邮箱或账号", "amy");
    Fill("手机号", "13800138000");
    Fill("密码", "secret");
    Fill("再输入一次密码", "secret");
    // This tap ticks the box, which forgetting the guest left unticked; without it amy would not
    // be stored below.
    robot.Tap("记住账号和密码");
    robot.Tap("注册并登录");
    ASSERT_TRUE(StepUntil([] { return SignIn::signedIn; }));
    EXPECT_EQ(Settings::GetString("ludo.user@" + other.Origin()), "amy");
    // Covers all paths, so the login of the server inside the game must not reach the other one in
    // any request, by name or by password.
    for (const std::string& request : other.Requests()) {
        EXPECT_THAT(request, Not(AnyOf(HasSubstr("inside-secret"), HasSubstr("%e7%ba%a2")))) << request;
    }

    // Back home the guest is signed in, and still warned of.
    ServerAddress::SetBuiltIn(server.Origin());
    Answer("/api/login", 200, R"({"id":"红","token":"T1","balance":7})");
    Restart();
    ASSERT_TRUE(StepUntil([] { return SignIn::signedIn; }));
    EXPECT_THAT(Requests("/api/login").at(0), HasSubstr("username=%e7%ba%a2&password=inside-secret"));
    EXPECT_TRUE(RememberedLogin::Load().guest);
}

TEST_F(SignInTest, ARefusedGuestIsSetAsideAndOnlyTheServerThatRefusedItStopsWarningOfIt) {
    FixedReplies other;
    RememberedLogin::SaveGuest("红", "inside-secret");
    // Saving goes to the server set at that moment, so the address is changed between the two
    // guests and each server gets its own.
    ServerAddress::SetBase(other.Origin());
    RememberedLogin::SaveGuest("蓝", "friend-secret");
    other.Answer("/api/login", 401, "账号或密码错误");
    OpenToForm();
    EXPECT_EQ(Typed("邮箱或账号"), "蓝");
    // The refused login stays on the form, but no longer counts as a guest that the player must be
    // warned of losing.
    EXPECT_FALSE(RememberedLogin::Load().guest);

    // Another login there takes the guest's place, and not its copy.
    other.Answer("/api/login", 200, R"({"id":"amy","token":"T1"})");
    Fill("邮箱或账号", "amy");
    Fill("密码", "secret");
    robot.Tap("进入大厅");
    ASSERT_TRUE(StepUntil([] { return SignIn::signedIn; }));
    // Amy now holds the main place for this server, while the refused guest's name and sealed
    // password are still found under the "aside" keys.
    EXPECT_EQ(Settings::GetString("ludo.aside.user@" + other.Origin()), "蓝");
    EXPECT_EQ(KeyStore::Unseal(Settings::GetString("ludo.aside.pass@" + other.Origin())), "friend-secret");

    ServerAddress::SetBuiltIn(server.Origin());
    // The refusal came from the other server, so the guest of the server inside the game keeps its
    // mark.
    EXPECT_TRUE(RememberedLogin::Load().guest);
}

/// A profile of a version that kept one login for whatever server it played on, its last one a guest of a friend's.
void WriteAsAnEarlierVersion(std::string_view guest, std::string_view pass) {
    Settings::SetInt("ludo.remember", 1);
    Settings::SetString("ludo.user", guest);
    Settings::SetString("ludo.pass", KeyStore::Seal(pass).value());
    // The guest mark is the name itself, stored a second time; none of these keys says which
    // server the login belongs to.
    Settings::SetString("ludo.guest", guest);
}

/// Neither its name nor its password is in any of `requests`.
void HeardNothingOf(const std::vector<std::string>& requests, std::string_view user, std::string_view pass) {
    for (const std::string& request : requests) {
        // The name is compared in its escaped form, as requests carry it. The password is compared
        // as it stands, so it must consist of characters that need no escape.
        EXPECT_THAT(request, Not(AnyOf(HasSubstr(UrlEscape(user)), HasSubstr(pass)))) << request;
    }
}

TEST_F(SignInTest, AnEarlierVersionsGuestOfAFriendsServerComesBackThereWhicheverServerComesFirst) {
    // Each round has a fresh profile and fresh servers, since the first start on a server changes
    // what is stored.
    for (const bool friendFirst : {false, true}) {
        SCOPED_TRACE(friendFirst ? "the friend's server first" : "the server inside the game first");
        UserProfile::OpenTemporary();
        FixedReplies inside;
        FixedReplies friends;
        inside.Answer("/api/guest", 200, R"({"id":"红","token":"T1","password":"inside-secret","balance":7})");
        friends.Answer("/api/login", 200, R"({"id":"蓝","token":"T2","balance":30})");
        WriteAsAnEarlierVersion("蓝", "friend-secret");
        // The answer false says that the server inside the game does not know this login, so it is
        // set apart for another server to claim.
        RememberedLogin::SortEarlier([](const std::string&) { return false; });

        const auto startOn = [&](bool atFriends) {
            atFriends ? ServerAddress::SetBase(friends.Origin()) : ServerAddress::SetBuiltIn(inside.Origin());
            Restart();
            ASSERT_TRUE(StepUntil([] { return SignIn::signedIn; }));
            EXPECT_EQ(SignIn::userId, atFriends ? "蓝" : "红");
        };
        startOn(friendFirst);
        startOn(!friendFirst);
        // Each start after that signs in with the server's own login.
        inside.Answer("/api/login", 200, R"({"id":"红","token":"T3"})");
        startOn(false);
        startOn(true);

        HeardNothingOf(inside.Requests(), "蓝", "friend-secret");
        EXPECT_THAT(inside.Requests("/api/login").at(0), HasSubstr("password=inside-secret"));
        // One login for each of the two starts there: the first takes over the earlier login, the
        // second uses it as the server's own.
        EXPECT_EQ(friends.Requests("/api/login").size(), 2u);
        EXPECT_TRUE(friends.Requests("/api/guest").empty());
        HeardNothingOf(friends.Requests(), "红", "inside-secret");
        EXPECT_TRUE(RememberedLogin::Load().guest);
    }
}

TEST_F(SignInTest, AnEarlierLoginThatAServerRefusesIsOfferedOnceToEachOtherServer) {
    FixedReplies first;
    FixedReplies second;
    WriteAsAnEarlierVersion("蓝", "friend-secret");
    RememberedLogin::SortEarlier([](const std::string&) { return false; });
    const auto startOn = [&](const FixedReplies& at) {
        ServerAddress::SetBase(at.Origin());
        Restart();
    };
    const auto offers = [&] {
        return std::ranges::count_if(first.Requests("/api/login"),
                                     [](const std::string& request) { return Contains(request, "friend-secret"); });
    };

    // Busy is no answer: the next start asks again. Refused, it makes a guest of its own there, and asks no more.
    first.Answer("/api/login", 503, "服务器正忙，请稍后再试");
    startOn(first);
    AwaitForm();
    ASSERT_TRUE(Awaits("服务器正忙，请稍后再试"));
    first.Answer("/api/login", 401, "账号或密码错误");
    // This guest's password is "made", so its own logins do not count as offers.
    first.Answer("/api/guest", 200, R"({"id":"绿","token":"T1","password":"made","balance":0})");
    startOn(first);
    ASSERT_TRUE(StepUntil([] { return SignIn::userId == "绿"; }));
    startOn(first);
    // The logins so far: the earlier one answered with 503, the same answered with 401, and then
    // that of the new guest. Only the first two are offers.
    ASSERT_TRUE(StepUntil([&] { return first.Requests("/api/login").size() == 3; }));
    robot.Frames(5);
    EXPECT_EQ(offers(), 2);
    EXPECT_EQ(first.Requests("/api/guest").size(), 1u);

    // The reply names no id, so the user id must come from the earlier login itself. It is still
    // on offer here, although the first server refused it.
    second.Answer("/api/login", 200, R"({"token":"T2"})");
    startOn(second);
    ASSERT_TRUE(StepUntil([] { return SignIn::userId == "蓝"; }));
    EXPECT_TRUE(RememberedLogin::Load().guest);
}

TEST_F(SignInTest, AnEarlierLoginThatTheServerInsideKnowsStaysItsOwnAndGoesNowhereElse) {
    FixedReplies other;
    other.Answer("/api/guest", 200, R"({"id":"蓝","token":"T2","password":"friend-secret","balance":0})");
    WriteAsAnEarlierVersion("红", "inside-secret");
    // While its store cannot be read, nothing is decided.
    RememberedLogin::SortEarlier([](const std::string&) { return std::nullopt; });
    // This call settles the matter: the login belongs to the server inside the game. The one after
    // it says the opposite and must change nothing.
    RememberedLogin::SortEarlier([](const std::string& user) { return user == "红"; });
    RememberedLogin::SortEarlier([](const std::string&) { return false; });

    ServerAddress::SetBase(other.Origin());
    LudoAccountUI::Open({});
    ASSERT_TRUE(StepUntil([] { return SignIn::signedIn; }));
    EXPECT_EQ(SignIn::userId, "蓝");
    HeardNothingOf(other.Requests(), "红", "inside-secret");

    ServerAddress::SetBuiltIn(server.Origin());
    // Read after switching back, since `Load` looks at the login of the server set at the moment.
    EXPECT_EQ(RememberedLogin::Load().pass, "inside-secret");
    EXPECT_TRUE(RememberedLogin::Load().guest);
}

TEST_F(SignInTest, AnEarlierPasswordOfPlainTextIsSealedAsItIsSetApart) {
    FixedReplies friends;
    friends.Answer("/api/login", 200, R"({"id":"蓝","token":"T2"})");
    WriteAsAnEarlierVersion("蓝", "friend-secret");
    // As the earliest versions kept it.
    Settings::SetString("ludo.pass", "friend-secret");
    RememberedLogin::SortEarlier([](const std::string&) { return false; });
    // The plain text must not be copied as it is: the copy set apart is sealed, and the friend's
    // server still receives the password itself.
    EXPECT_TRUE(KeyStore::IsSealed(Settings::GetString("ludo.earlier.pass")));

    ServerAddress::SetBase(friends.Origin());
    Restart();
    ASSERT_TRUE(StepUntil([] { return SignIn::userId == "蓝"; }));
    EXPECT_THAT(friends.Requests("/api/login").at(0), HasSubstr("password=friend-secret"));
}

TEST_F(SignInTest, AnEarlierDontRememberStaysChosenOnEveryServer) {
    FixedReplies other;
    // No name or password is stored, only the choice not to remember. It must hold on both
    // servers, and there it also keeps the automatic sign-in from asking for a guest or a login.
    Settings::SetInt("ludo.remember", 0);
    RememberedLogin::SortEarlier([](const std::string&) { return false; });
    for (const bool inside : {true, false}) {
        inside ? ServerAddress::SetBuiltIn(server.Origin()) : ServerAddress::SetBase(other.Origin());
        Restart();
        AwaitForm();
        EXPECT_FALSE(Ticked());
    }
    for (FixedReplies* each : {&server, &other}) {
        EXPECT_TRUE(each->Requests("/api/guest").empty());
        EXPECT_TRUE(each->Requests("/api/login").empty());
    }
}

TEST_F(SignInTest, OnlyStatus200Deletes) {
    OpenToLobby();
    // 202 is a success by its class, but it only says that the work was accepted. The player must
    // stay signed in and keep the password.
    Answer("/api/me/delete", 202, "");
    robot.Tap("注销");
    Fill("密码", "made");
    robot.Tap("确认注销");
    EXPECT_TRUE(Awaits("注销失败"));
    EXPECT_TRUE(SignIn::signedIn);
    EXPECT_EQ(RememberedLogin::Load().pass, "made");
}

TEST_F(SignInTest, SwitchingForgetsAGuestOnlyOnceThePlayerAgrees) {
    OpenToLobby();
    robot.Tap("头像");
    robot.Tap("切换账号");
    ASSERT_TRUE(Robot::Shows("忘掉这个账号"));
    Snapshot(robot, "account-forget-guest");
    robot.Tap("取消");
    EXPECT_TRUE(SignIn::signedIn);
    EXPECT_TRUE(RememberedLogin::Load().guest);

    // Cancelling closes the warning but not the panel under it, so the portrait need not be tapped
    // again.
    robot.Tap("切换账号");
    robot.Tap("忘掉这个账号");
    EXPECT_FALSE(SignIn::signedIn);
    AwaitForm();
    EXPECT_EQ(Typed("邮箱或账号"), "");
    EXPECT_FALSE(Settings::Has("ludo.pass"));
}

TEST_F(SignInTest, AGuestThatBindsFirstSwitchesWithoutAWarning) {
    OpenToLobby();
    Answer("/api/me/bind", 200, "");
    robot.Tap("头像");
    robot.Tap("切换账号");
    robot.Tap("设置登录密码");
    // Typed with capitals, but remembered in lower case.
    Fill("邮箱", "Red@Example.org");
    Fill("密码，至少6位", "secret");
    Fill("再输一次密码", "secret");
    robot.Tap("保存");
    ASSERT_TRUE(Awaits("切换账号"));
    EXPECT_EQ(RememberedLogin::Load().user, "red@example.org");

    // The account now has a login that the player knows, so switching signs out at once, without
    // the warning.
    robot.Tap("切换账号");
    EXPECT_FALSE(SignIn::signedIn);
    EXPECT_FALSE(Robot::Shows("忘掉这个账号"));
}

TEST_F(SignInTest, UntickingTheBoxForgetsAGuestOnlyOnceThePlayerAgrees) {
    RememberedLogin::SaveGuest("Pilot0000001", "made");
    OpenToForm();
    robot.Tap("记住账号和密码");
    ASSERT_TRUE(Robot::Shows("忘掉这个账号"));
    robot.Tap("取消");
    // The tap on the box takes effect only with the player's consent: cancelling leaves it ticked
    // and the guest stored.
    EXPECT_TRUE(Ticked());
    EXPECT_EQ(RememberedLogin::Load().user, "Pilot0000001");

    robot.Tap("记住账号和密码");
    robot.Tap("忘掉这个账号");
    EXPECT_FALSE(Ticked());
    EXPECT_FALSE(Settings::Has("ludo.user"));
    // Only the stored login is gone; what stands in the form stays, so the player can still enter
    // with it.
    EXPECT_EQ(Typed("邮箱或账号"), "Pilot0000001");
}

TEST_F(SignInTest, LoggingInAsAnotherOverARememberedGuestAsksFirst) {
    RememberedLogin::SaveGuest("Pilot0000001", "made");
    OpenToForm();
    Fill("邮箱或账号", "bob");
    robot.Tap("进入大厅");
    ASSERT_TRUE(Robot::Shows("忘掉这个账号"));
    // The one login is the automatic attempt. Bob's must not go out before the player has answered
    // the warning.
    EXPECT_EQ(Requests("/api/login").size(), 1u);
    robot.Tap("忘掉这个账号");
    ASSERT_TRUE(Awaits("账号或密码错误"));
    EXPECT_THAT(Requests("/api/login").at(1), HasSubstr("username=bob"));
    robot.Tap("知道了");
    // Agreeing is not enough to lose the guest: bob's login failed, and only one that succeeds may
    // take its place.
    EXPECT_TRUE(RememberedLogin::Load().guest);

    Answer("/api/login", 200, R"({"id":"Pilot0000001","token":"T1"})");
    robot.Tap("进入大厅");
    // The warning is back, as the form still names bob. This way out of it signs in as the guest
    // with the stored password, and then opens the form for binding.
    robot.Tap("设置登录密码");
    ASSERT_TRUE(Awaits("保存"));
    EXPECT_THAT(Requests("/api/login").at(2), HasSubstr("username=Pilot0000001&password=made"));
    EXPECT_EQ(SignIn::userId, "Pilot0000001");
    EXPECT_TRUE(RememberedLogin::Load().guest);
}

TEST_F(SignInTest, WithoutItsArtTheFormStandsOnAFrostedCapture) {
    const TemporaryFolder nothing;
    // An empty folder takes the place of the resources, so the form finds no art to load.
    const ResourceOverlay noArt{nothing.Path(), ResourceOverlay::Mode::Instead};
    RememberedLogin::Clear();
    OpenToForm();
    // Art loaded by an earlier test in the same process can still be in use, and then the plain
    // form cannot be seen here.
    if (Scene::Find("标题字")) GTEST_SKIP() << "The art was loaded earlier in this process";
    EXPECT_TRUE(Scene::Find("全屏模糊"));
    robot.Tap("没有账号？注册");
    Snapshot(robot, "account-plain");
    robot.Tap("注册并登录");
    EXPECT_TRUE(Robot::Shows("请填写用户名"));
}

}  // namespace
}  // namespace ludo
