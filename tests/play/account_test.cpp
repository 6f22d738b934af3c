#include <thread>

#include <fmt/format.h>

#include "account/portrait.h"
#include "account/remembered_login.h"
#include "board/effects/ludo_orbit_guide.h"
#include "engine/canvas/text_field.h"
#include "engine/core/scope_exit.h"
#include "engine/net/url.h"
#include "engine/platform/desktop_bridge.h"
#include "engine/platform/image_codec.h"
#include "engine/platform/key_store.h"
#include "engine/platform/settings.h"
#include "engine/platform/user_profile.h"
#include "india/india_probe.h"
#include "look/board_view.h"
#include "look/ludo_lang.h"
#include "match/ludo_match.h"
#include "mischief/bad_line.h"
#include "play/room_play.h"
#include "scripted_player/scripted_player.h"
#include "session/current_room.h"
#include "session/sign_in.h"
#include "support/disguised_pictures.h"

namespace ludo {
namespace {

using testing::HasSubstr;
using testing::Not;

class AccountPlay : public RoomPlay {
protected:
    /// A friend's server, behind a line that keeps what reaches it.
    struct FriendsServer {
        TemporaryFolder data;
        server::LocalServer server{{.dataFolder = data.Path(), .manualClock = true, .quickStorage = true}};
        BadLine line{server.Port(), 1};
    };

    /// As the versions before logins were kept for each server left a profile: one login, here a guest's, under the
    /// plain keys, whichever server it was for.
    void WriteAsAnEarlierVersion(const ScriptedPlayer& guest) {
        game.reset();
        UserProfile::Open(options.profile);
        Settings::SetInt("ludo.remember", 1);
        Settings::SetString("ludo.user", guest.name);
        Settings::SetString("ludo.pass", KeyStore::Seal(guest.password).value());
        Settings::SetString("ludo.guest", guest.name);
        Settings::Flush();
    }

    /// Starts the game on the friend's server, or without one on the server inside the game, and waits for the player
    /// to be signed in.
    void StartOn(FriendsServer* friends) {
        options.server = friends ? friends->line.Origin() : "";
        Launch();
        if (friends) {
            game->beforeFrame = [line = &friends->line, realTime = game->beforeFrame](double seconds) {
                line->Pump();
                return realTime(seconds);
            };
        }
        ASSERT_TRUE(game->WaitUntil(10, [] { return SignIn::signedIn; }));
    }

    void Fill(std::string_view field, std::string text) {
        game->Tap(*Scene::Find(field));
        game->Press(Key::SelectAll);
        game->Type(std::move(text));
    }

    void SkipIntro() {
        if (Scene::Find("跳过开场")) game->Tap("跳过开场");
    }

    /// Away from a guest, which is forgotten.
    void SwitchAccount() {
        game->Tap("我的");
        game->Tap("切换账号");
        game->Tap("忘掉这个账号");
        SkipIntro();
    }

    void LogIn(std::string user, std::string pass) {
        Fill("邮箱或账号", std::move(user));
        Fill("密码", std::move(pass));
        game->Tap("进入大厅");
    }

    void OpenChat() {
        game->Tap("我的");
        game->Tap("意见反馈");
        game->WaitFor("发送");
    }

    /// For what no request waits for: the server's pushes and the picture picker.
    bool Eventually(const std::function<bool()>& holds) {
        return game->WaitUntil(60, [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return holds();
        });
    }

    /// From the dialog on.
    void DeleteAccount() {
        const RememberedLogin guest = RememberedLogin::Load();
        Fill("密码", guest.pass);
        game->Tap("确认注销");
        game->WaitFor("已注销");
        game->Tap("知道了");
        SkipIntro();
        EXPECT_EQ(Scene::Find("邮箱或账号")->Get<TextField>()->Text(), "");
        LogIn(guest.user, guest.pass);
        game->WaitFor("账号或密码错误");
    }

    /// Another device of the guest's account binds an e-mail, which ends this device's token and keeps the password.
    void EndTokenFromElsewhere() {
        const RememberedLogin guest = RememberedLogin::Load();
        ScriptedPlayer otherDevice(Server().Port(), guest.user, guest.pass);
        const Form form{{"email", "amy@example.org"}, {"password", guest.pass}, {"password2", guest.pass}};
        ASSERT_TRUE(otherDevice.Post("/api/me/bind", form).Ok());
    }

    /// How the end of the token meets the player's tap, mostly on the roll button.
    enum class Meeting {
        /// The throw itself is refused.
        Refused,
        /// The finger is down when another request is refused, and lifts once the board has gone.
        Pressed,
        /// The tap lands while the game signs in again.
        Between,
        /// The tap lands once the game has signed in again, while the room has not yet answered.
        OnTheWay,
        /// What the tap asks to see, rather than to do, is refused.
        Looked,
    };

    /// The player taps as the token ends, in each way that the two can meet. Signed in again, the player is back on
    /// the seat, told that the tap did not go through, and throws. Every frame on the way shows the board that the
    /// player was on, with its side panel still folded; never the home page, nor the other board.
    void ComeBackIntoTheMatch(Board board, const std::function<bool()>& mayThrow,
                              const std::function<bool()>& mayPick) {
        StartPractice(board);
        // The word must not go with the side panel.
        game->Tap("收");
        const int room = CurrentRoom::id;
        const auto onTheBoard = [board] {
            const bool india = IndiaHotseat::Current() != nullptr;
            const bool classic = BoardView::Classic();
            // The tab that unfolds the side panel shows the board's display on screen, and the panel folded.
            const bool folded = BoardView::SideFolded() && std::ranges::count(Robot::Texts(), "开") == 1;
            return (board == Board::India ? india && !classic : classic && !india) && folded;
        };
        bool homeShown = false;
        int framesOffTheBoard = 0;
        const std::function<double(double)> step = game->beforeFrame;
        const ScopeExit restore{[&] { game->beforeFrame = step; }};
        game->beforeFrame = [&](double seconds) {
            homeShown = homeShown || Robot::Shows("进入大厅");
            if (!onTheBoard()) ++framesOffTheBoard;
            return step(seconds);
        };

        for (const Meeting meeting :
             {Meeting::Refused, Meeting::Pressed, Meeting::Between, Meeting::OnTheWay, Meeting::Looked}) {
            SCOPED_TRACE(static_cast<int>(meeting));
            // Signing in again waits that long after the last time, since the new token might be refused as well.
            game->Wait(31);
            const std::string first = SignIn::token;
            ASSERT_TRUE(game->WaitUntil(90, mayThrow));
            const Vec2 roll = game->Aim("掷骰按钮");

            switch (meeting) {
                case Meeting::Refused:
                    EndTokenFromElsewhere();
                    game->TapAt(roll);
                    break;
                case Meeting::Pressed:
                    game->Touch(PointerEvent::Action::Down, 1, roll);
                    EndTokenFromElsewhere();
                    ASSERT_TRUE(Eventually([&] { return SignIn::token != first; }));
                    game->Touch(PointerEvent::Action::Up, 1, roll);
                    break;
                case Meeting::Between:
                    EndTokenFromElsewhere();
                    ASSERT_TRUE(Eventually([] { return !SignIn::signedIn; }));
                    game->TapAt(roll);
                    break;
                case Meeting::OnTheWay:
                    EndTokenFromElsewhere();
                    ASSERT_TRUE(Eventually([&] { return SignIn::signedIn && SignIn::token != first; }));
                    ASSERT_EQ(CurrentRoom::id, 0) << "the room has answered already";
                    game->TapAt(roll);
                    break;
                case Meeting::Looked:
                    game->Tap("设置");
                    EndTokenFromElsewhere();
                    game->Tap("报点明细");
                    break;
            }
            ASSERT_TRUE(Eventually([&] { return SignIn::signedIn && SignIn::token != first; }));
            // Said only once back on the board.
            game->WaitFor("已重新登录，没送到的请再点一次");
            EXPECT_EQ(CurrentRoom::id, room);
            EXPECT_FALSE(homeShown);
            EXPECT_EQ(framesOffTheBoard, 0);
            if (meeting == Meeting::Refused) Snap(board == Board::India ? "token-ended-india" : "token-ended-classic");
            if (LudoOrbitGuide::Blocking()) game->Tap("知道了");

            ASSERT_TRUE(game->WaitUntil(90, mayThrow));
            Server().QueueDice({6});
            game->Tap("掷骰按钮");
            EXPECT_TRUE(game->WaitUntil(10, mayPick));
        }
    }
};

TEST_F(AccountPlay, AGuestComesBackAndItsPasswordIsInNoFile) {
    LaunchToHome();
    const std::string id = SignIn::userId, pass = RememberedLogin::Load().pass;
    ASSERT_FALSE(pass.empty());
    EXPECT_TRUE(game->Shows(id));

    LaunchToHome();
    EXPECT_EQ(SignIn::userId, id);
    for (const auto& file : std::filesystem::recursive_directory_iterator(profile.Path())) {
        if (file.is_regular_file()) EXPECT_FALSE(Contains(ReadFile(file).value(), pass)) << file;
    }
    EXPECT_FALSE(log.Warned(pass));
}

TEST_F(AccountPlay, WithTheServerDownTheIntroLeadsToAFormThatKeepsWhatIsTyped) {
    options.server = "http://127.0.0.1:1";
    Launch();
    ASSERT_TRUE(game->WaitUntil(10, [] { return Scene::Find("跳过开场") != nullptr; }));
    EXPECT_FALSE(game->Shows("进入大厅"));
    EXPECT_FALSE(game->Shows("网络没接上"));
    game->TapAt({300, 300});
    game->WaitFor("网络没接上");
    EXPECT_TRUE(log.Warned("http://127.0.0.1:1"));
    game->Tap("知道了");
    Fill("邮箱或账号", "红");

    game->Resize(1024, 768);
    game->Tap("语言");
    game->Tap("English");
    Snap("account-login-english");
    EXPECT_THAT(game->Texts(), testing::Contains("红"));
    game->Tap("进入大厅");
    EXPECT_TRUE(game->Shows(LudoLang::Show("请填写账号和密码")));
    LudoLang::Choose("zh-Hans");

    game->Tap("知道了");
    Fill("密码", "secret");
    game->Tap("进入大厅");
    game->WaitFor("网络没接上");
}

TEST_F(AccountPlay, AChineseNameRegistersAndNeedsItsPassword) {
    LaunchToHome();
    game->Tap("我的");
    game->Tap("切换账号");
    game->Tap("忘掉这个账号");
    game->Wait(4.7);
    game->Tap("没有账号？注册");
    Fill("邮箱或账号", " 小红 ");
    Fill("手机号", "13800138000");
    Fill("密码", "secret");
    Fill("再输入一次密码", "secret");
    game->Tap("记住账号和密码");
    Snap("account-register");
    game->Tap("注册并登录");
    game->WaitFor("3D飞行棋");
    EXPECT_EQ(SignIn::userId, "小红");
    EXPECT_EQ(RememberedLogin::Load().pass, "secret");

    game->Tap("我的");
    game->Tap("退出");
    EXPECT_FALSE(Scene::Find("跳过开场"));
    LogIn("小红", "wrong!");
    game->WaitFor("账号或密码错误");
    game->Tap("知道了");
    LogIn("小红", "secret");
    game->WaitFor("3D飞行棋");
}

TEST_F(AccountPlay, APhotoBecomesThePortraitForGoodAndABrokenOneChangesNothing) {
    const TemporaryFolder album;
    const auto redOverBlue = [](int, int y) { return y >= 750 ? Color{1, 0, 0} : Color{0, 0, 1}; };
    WriteFile(album.Path() / "photo.jpg", EncodeJpeg(Bitmap::Paint(2400, 1500, redOverBlue)));
    WriteFile(album.Path() / "broken.jpg", std::string(500, 'x'));
    const auto pick = [&](const char* file) {
        game->Tap("头像");
        game->Tap("从相册更换");
        Input::Post(FileDropEvent{album.Path() / file});
    };
    const auto shown = [] { return Scene::Find("账号")->FindDeep("照片")->Get<RawImage>()->GetTexture(); };

    LaunchToHome();
    game->Tap("头像");
    pick("photo.jpg");
    ASSERT_TRUE(Eventually(Portrait::Loaded));
    Snap("account-photo");
    const TexturePtr portrait = shown();
    pick("broken.jpg");
    ASSERT_TRUE(Eventually([&] { return !log.Warnings().empty(); }));
    game->Wait(1);
    EXPECT_EQ(shown(), portrait);

    LaunchToHome();
    const Bitmap kept = shown()->Pixels();
    EXPECT_EQ(kept.width, kept.height);
    EXPECT_GT(kept.Sample({0.5f, 0.9f}).r, 0.9f);
    EXPECT_GT(kept.Sample({0.5f, 0.1f}).b, 0.9f);

    game->Tap("我的");
    game->Tap("头像");
    Snap("account-faces");
    game->Tap("狐狸");
    game->Wait(0.2);
    Snap("account-card");
    EXPECT_EQ(shown()->Width(), 256);
    game->Tap("退出");
    EXPECT_FALSE(Portrait::Loaded());
}

TEST_F(AccountPlay, APortraitWhoseHeaderHidesItsSizeIsRefusedAtSignIn) {
    LaunchToHome();
    const RememberedLogin guest = RememberedLogin::Load();
    const auto serve = [&](const Bitmap& real) {
        ScriptedPlayer otherDevice(Server().Port(), guest.user, guest.pass);
        ASSERT_TRUE(otherDevice.Upload("/api/me/avatar", DisguisedPictures::AfterLengthlessMarker(real)).Ok());
    };

    // Wider than any picture that the game decodes, though it shows a reader that is not careful a small one.
    serve(Bitmap{16400, 8});
    LaunchToHome();
    ASSERT_TRUE(Eventually([&] { return log.Warned("16400 x 8 is too large"); }));
    EXPECT_FALSE(Portrait::Loaded());

    serve(Bitmap{64, 32, Color32{255, 0, 0, 255}});
    LaunchToHome();
    ASSERT_TRUE(Eventually(Portrait::Loaded));
    EXPECT_EQ(Scene::Find("账号")->FindDeep("照片")->Get<RawImage>()->GetTexture()->Width(), 64);
}

TEST_F(AccountPlay, FeedbackHasAQuotaAndStaysWithItsAccount) {
    LaunchToHome();
    OpenChat();
    game->Tap("发送");
    EXPECT_TRUE(game->Shows("写一点再发"));
    for (const std::string text : {"红", "骰子很好看，不过飞机跳格子的时候我希望能再快一点，谢谢你们", "Nice game"}) {
        Fill("输入", text);
        game->Tap("发送");
        game->WaitFor("我  " + text);
    }
    EXPECT_TRUE(game->Shows("今日已反馈 3 次，明天再来"));
    EXPECT_FALSE(Scene::Find("输入")->Get<TextField>()->Interactable());
    EXPECT_FALSE(Scene::Find("发送")->Get<Button>());

    // The push may find the channel still connecting, so the service answers until one arrives.
    ASSERT_TRUE(Eventually([&] {
        if (Clock::Frame() % 60 == 0) Server().Reply(SignIn::userId, "收到，谢谢");
        return game->Shows("客服  收到，谢谢");
    }));
    Snap("account-chat");

    game->Tap("返回");
    game->Tap("切换账号");
    game->Tap("忘掉这个账号");
    SkipIntro();
    const ScriptedPlayer& other = AddRival();
    LogIn(other.name, other.password);
    game->WaitFor("3D飞行棋");
    OpenChat();
    EXPECT_TRUE(game->Shows("还没有反馈"));
}

TEST_F(AccountPlay, AFourthMessageThatTheServerRefusesStaysInTheField) {
    LaunchToHome();
    OpenChat();
    ScriptedPlayer& otherDevice = AddRival();
    otherDevice.token = SignIn::token;
    for (const char* text : {"一", "二", "三"}) otherDevice.Post("/api/feedback", {{"text", text}});
    Fill("输入", "第四条");
    game->Tap("发送");
    game->WaitFor("今日已反馈 3 次，明天再来");
    EXPECT_THAT(game->Texts(), testing::Contains("第四条"));
}

TEST_F(AccountPlay, AReplyBadgesTheKeyAlsoAfterTheServerRestarts) {
    LaunchToHome();
    game->StopServer();
    game->Wait(1);
    game->StartServer();
    ASSERT_TRUE(Eventually([&] {
        if (Clock::Frame() % 60 == 0) Server().Reply(SignIn::userId, "你好");
        return Scene::Find("未读") != nullptr;
    }));
    EXPECT_EQ(Scene::Find("未读")->Parent()->Name(), "我的");
    Snap("account-badge");

    OpenChat();
    game->Wait(0.5);
    EXPECT_TRUE(game->Shows("客服  你好"));
    EXPECT_FALSE(Scene::Find("未读"));
}

TEST_F(AccountPlay, TheKeyboardLiftsTheChatOnlyWhileItIsTypedIn) {
    struct Phone final : DesktopBridge {
        float KeyboardHeight() override { return 100; }
    } phone;
    const BridgeOverride onPhone{phone};
    const auto lift = [] { return Scene::Find("账号弹窗")->Find("卡片")->Get<UiRect>()->Position().y; };
    LaunchToHome();
    OpenChat();
    EXPECT_EQ(lift(), 0);
    Fill("输入", "hi");
    EXPECT_GT(lift(), 100);
    game->Tap("返回");
    EXPECT_EQ(lift(), 0);
}

TEST_F(AccountPlay, ABoundMailLogsInFromAnotherProfile) {
    options.localServer.dataFolder = profile.Path() / "shared-server";
    LaunchToHome();
    const std::string id = SignIn::userId;
    const int points = SignIn::balance;
    game->Tap("我的");
    game->Tap("设置登录密码");
    Fill("邮箱", "Amy@Example.org");
    Fill("密码，至少6位", "secret");
    game->Tap("保存");
    EXPECT_TRUE(game->Shows("两次密码不一致"));
    Snap("account-binding");
    Fill("再输一次密码", "secret");
    game->Tap("保存");
    game->WaitFor("登录 amy@example.org");
    LaunchToHome();
    EXPECT_EQ(SignIn::userId, id);

    options.profile = profile.Path() / "second";
    LaunchToHome();
    EXPECT_NE(SignIn::userId, id);
    SwitchAccount();
    LogIn("amy@example.org", "secret");
    game->WaitFor("3D飞行棋");
    EXPECT_EQ(SignIn::userId, id);
    EXPECT_EQ(SignIn::balance, points);
}

TEST_F(AccountPlay, AGuestWhoSwitchesIsWarnedAndCanBindFirst) {
    LaunchToHome();
    const std::string id = SignIn::userId;
    // Now it signs in with the login it remembers, as on every start after the first.
    LaunchToHome();
    game->Tap("我的");
    game->Tap("切换账号");
    Snap("account-forget-guest");
    game->Tap("设置登录密码");
    Fill("邮箱", "red@example.org");
    Fill("密码，至少6位", "secret");
    Fill("再输一次密码", "secret");
    game->Tap("保存");
    game->WaitFor("登录 red@example.org");

    game->Tap("切换账号");
    SkipIntro();
    LogIn("red@example.org", "secret");
    game->WaitFor("3D飞行棋");
    EXPECT_EQ(SignIn::userId, id);
}

TEST_F(AccountPlay, AnInviteToAnotherServerLeavesTheGuestOfThisOneAsItWas) {
    LaunchToHome();
    const std::string guest = SignIn::userId;

    // A friend's server, whose invite is followed on the same profile: a guest of its own, who registers there.
    const TemporaryFolder data;
    server::LocalServer friends({.dataFolder = data.Path(), .manualClock = true, .quickStorage = true});
    ScriptedPlayer host(friends.Port());
    options.server = friends.BaseUrl();
    options.launchAddress = fmt::format("{}/?room={}", friends.BaseUrl(), host.Host("飞行棋", Seat::Blue));
    Launch();
    game->WaitFor(host.name);
    EXPECT_NE(SignIn::userId, guest);
    SwitchAccount();
    EXPECT_EQ(Scene::Find("邮箱或账号")->Get<TextField>()->Text(), "");
    game->Tap("没有账号？注册");
    Fill("邮箱或账号", "小蓝");
    Fill("手机号", "13800138000");
    Fill("密码", "secret");
    Fill("再输入一次密码", "secret");
    game->Tap("记住账号和密码");
    game->Tap("注册并登录");
    game->WaitFor("3D飞行棋");
    EXPECT_EQ(RememberedLogin::Load().user, "小蓝");

    options.server.clear();
    options.launchAddress.clear();
    LaunchToHome();
    EXPECT_EQ(SignIn::userId, guest);
    EXPECT_TRUE(RememberedLogin::Load().guest);
}

TEST_F(AccountPlay, AnEarlierVersionsGuestOfAFriendsServerComesBackThereWhicheverServerComesFirst) {
    FriendsServer friends;
    for (const bool friendFirst : {false, true}) {
        SCOPED_TRACE(friendFirst ? "the friend's server first" : "the server inside the game first");
        const ScriptedPlayer earlier(friends.server.Port());
        options.profile = profile.Path() / (friendFirst ? "friends-first" : "inside-first");
        WriteAsAnEarlierVersion(earlier);
        friends.line.reachedServer.clear();
        const std::filesystem::path insideStore = UserProfile::DataFolder() / "server";
        // As a player who has also played at home has it, the store of the server inside has an account of its own.
        if (!friendFirst) {
            const server::LocalServer inside({.dataFolder = insideStore, .quickStorage = true});
            const ScriptedPlayer home(inside.Port());
        }

        // Then each start signs in with that server's own login.
        for (const bool atFriends : {friendFirst, !friendFirst, false, true}) {
            const bool storeWasThere = std::filesystem::exists(insideStore);
            StartOn(atFriends ? &friends : nullptr);
            EXPECT_EQ(SignIn::userId == earlier.name, atFriends) << SignIn::userId;
            // Looking for the account there makes no store.
            if (atFriends) EXPECT_EQ(std::filesystem::exists(insideStore), storeWasThere);
        }
        Snap(friendFirst ? "earlier-guest-friends-first" : "earlier-guest-inside-first");
        EXPECT_THAT(friends.line.reachedServer, HasSubstr("username=" + UrlEscape(earlier.name)));
        EXPECT_THAT(friends.line.reachedServer, Not(HasSubstr("/api/guest")));
    }
}

TEST_F(AccountPlay, AnEarlierVersionsGuestOfTheServerInsideStaysThereAndReachesNoOther) {
    FriendsServer friends;
    UserProfile::Open(options.profile);
    std::optional<ScriptedPlayer> own;
    {
        const server::LocalServer inside({.dataFolder = UserProfile::DataFolder() / "server", .quickStorage = true});
        own.emplace(inside.Port());
    }
    WriteAsAnEarlierVersion(*own);

    StartOn(&friends);
    EXPECT_NE(SignIn::userId, own->name);
    StartOn(nullptr);
    EXPECT_EQ(SignIn::userId, own->name);
    EXPECT_TRUE(RememberedLogin::Load().guest);
    EXPECT_THAT(friends.line.reachedServer, Not(HasSubstr(UrlEscape(own->name))));
    EXPECT_THAT(friends.line.reachedServer, Not(HasSubstr(UrlEscape(own->password))));
}

TEST_F(AccountPlay, ATokenTheServerEndsSignsInAgainElseLeadsToTheForm) {
    LaunchToHome();
    const RememberedLogin guest = RememberedLogin::Load();
    const std::string first = SignIn::token;
    const auto bindFromElsewhere = [&](ScriptedPlayer& device, const std::string& pass) {
        const Form form{{"email", "amy@example.org"}, {"password", pass}, {"password2", pass}};
        ASSERT_TRUE(device.Post("/api/me/bind", form).Ok());
    };

    // Another device of the account binds an e-mail, which ends this device's token, and keeps the password.
    ScriptedPlayer otherDevice(Server().Port(), guest.user, guest.pass);
    bindFromElsewhere(otherDevice, guest.pass);
    ASSERT_TRUE(Eventually([&] { return SignIn::signedIn && SignIn::token != first; }));
    // Only reads met the refusal, so nothing of the player's was lost.
    EXPECT_FALSE(game->Shows("已重新登录，没送到的请再点一次"));
    game->Tap("3D飞行棋");
    game->WaitFor("创建房间");
    game->Wait(1);
    EXPECT_FALSE(game->Shows("房间列表没有读到"));

    // Now with a new password: the remembered one fails, and the form opens once, filled in, with a word of why. The
    // guest's remembered login opens nothing any more, so signing in as the account's new login warns of no loss.
    game->Wait(31);
    bindFromElsewhere(otherDevice, "another-secret");
    ASSERT_TRUE(Eventually([] { return Scene::Find("登录画布") != nullptr; }));
    SkipIntro();
    game->WaitFor("请先登录");
    EXPECT_EQ(Scene::Find("邮箱或账号")->Get<TextField>()->Text(), guest.user);
    game->Tap("知道了");
    game->Wait(3);
    EXPECT_FALSE(game->Shows("请先登录"));
    LogIn("amy@example.org", "another-secret");
    game->WaitFor("3D飞行棋");
}

TEST_F(AccountPlay, ATokenThatEndsInAClassicMatchLeadsBackIntoIt) {
    const LudoMatch* board = nullptr;
    ComeBackIntoTheMatch(
        Board::Classic,
        [&] {
            board = LudoMatch::FirstActive();
            return board && board->MyRollReady();
        },
        [&] { return board && board->CurrentPhase() == LudoMatch::Phase::Pick; });
}

TEST_F(AccountPlay, ATokenThatEndsInAnIndiaMatchLeadsBackIntoIt) {
    ComeBackIntoTheMatch(
        Board::India, [] { return IndiaHotseat::Current() && IndiaProbe::MayThrow(); },
        [] { return IndiaHotseat::Current() && IndiaProbe::MayPick(); });
}

TEST_F(AccountPlay, DeletesFromTheHomePage) {
    LaunchToHome();
    game->Tap("我的");
    game->Tap("注销账号");
    Snap("account-delete");
    game->Tap("确认注销");
    EXPECT_TRUE(game->Shows("请填写密码"));
    game->Tap("知道了");
    Fill("密码", "wrong!");
    game->Tap("确认注销");
    game->WaitFor("密码不对");
    game->Tap("知道了");
    DeleteAccount();

    Launch();
    game->Wait(1);
    EXPECT_FALSE(SignIn::signedIn);
}

TEST_F(AccountPlay, DeletesFromTheClassicBoard) {
    StartPractice(Board::Classic);
    game->Tap("设置");
    game->Tap("注销");
    DeleteAccount();
}

TEST_F(AccountPlay, DeletesFromTheIndiaBoard) {
    StartPractice(Board::India);
    game->Tap("设置");
    game->Tap("注销");
    DeleteAccount();
    EXPECT_FALSE(Scene::Find("印度界面"));
}

}  // namespace
}  // namespace ludo
