/*
 * Opens the real lobby pages against a scripted server in the same process and checks what the
 * player gets to see when replies are missing, refused or odd. A test registers replies with
 * Answer, opens the lobby, then taps and waits for texts. The server looks a request up by its
 * beginning and notes it, so that Requests can tell afterwards what was sent. Replies may be added
 * or replaced while the lobby is open, and later polls then get the new ones.
 */
#include <map>
#include <mutex>

#include "engine/net/network.h"
#include "engine/platform/device.h"
#include "lobby/ludo_lobby.h"
#include "look/ludo_lang.h"
#include "scripted_server/scripted_server.h"
#include "session/server_address.h"
#include "support/engine_test.h"

namespace ludo {
namespace {

/// The lobby against a server that says what the real one never does.
class LobbyPages : public EngineTest {
protected:
    LobbyPages() {
        LudoLang::Choose("zh-Hans");
        // The server is a member and so already exists when this body runs; its origin has to be
        // set before the lobby sends anything.
        ServerAddress::SetBase(server.Origin());
        SignIn::Clear();
        SignIn::userId = "红";
        // Waits for the network before each frame, so that the outcome does not hang on how fast
        // replies arrive. The frame time is passed on unchanged.
        robot.beforeFrame = [](double seconds) {
            EXPECT_TRUE(WaitForNetwork());
            return seconds;
        };
    }
    // Runs before the members are destroyed, so the lobby closes while the server still exists.
    ~LobbyPages() override { LudoLobby::Close(); }

    void Open(std::string launchAddress = {}) {
        Device::SetLaunchAddress(std::move(launchAddress));
        LudoLobby::Open();
        robot.Frames();
    }

    /// For a request that begins so, such as "GET /api/rooms?". Any other is hung up on.
    void Answer(std::string request, std::string body, int status = 200) {
        const std::scoped_lock lock{gate};
        // A second answer for the same beginning replaces the first, which is how a test changes
        // the server's mind midway.
        answers[std::move(request)] = {status, std::move(body)};
    }

    // Searches the whole request as it was read, so a part of the path or of the parameters will
    // do. Requests that got no answer count as well.
    int Requests(std::string_view part) {
        const std::scoped_lock lock{gate};
        return std::ranges::count_if(heard, [&](const std::string& request) { return Contains(request, part); });
    }

private:
    // Notes the request before looking for an answer. The first beginning that fits wins, in the
    // map's sorted order, so the space at the end of "GET /api/rooms/7 " matters: it keeps out
    // longer paths such as /api/rooms/70. With no fit it returns without responding.
    void Serve(Peer& peer) {
        const std::string request = peer.ReadRequest();
        const std::scoped_lock lock{gate};
        heard.push_back(request);
        for (const auto& [start, answer] : answers) {
            if (request.starts_with(start)) return peer.Respond(answer.first, answer.second, "Connection: close\r\n");
        }
    }

    std::mutex gate;
    std::map<std::string, std::pair<int, std::string>> answers;
    std::vector<std::string> heard;
    // Declared last, so it is built after the lock and the maps its callback uses, and destroyed
    // before them.
    ScriptedServer server{[this](Peer& peer) { Serve(peer); }};
};

TEST_F(LobbyPages, ALostServerShowsFallbacksAndLeavesNothingBusy) {
    // Nothing has been answered yet, so entering the room, reading the list and creating a room
    // all fail in turn.
    Open("?room=5");
    robot.WaitFor("进不去这间房");
    robot.Wait(1.7);
    EXPECT_FALSE(robot.Shows("进不去这间房"));

    robot.Tap("3D飞行棋");
    robot.WaitFor("房间列表没有读到");
    robot.Tap("邀请");
    robot.WaitFor("创建失败");

    Answer("POST /api/rooms ", R"({"id":7,"kind":"飞行棋","name":"入场"})");
    robot.Tap("邀请");
    robot.WaitFor("发给好友");
    robot.Tap("复制链接");
    EXPECT_EQ(Clipboard::Text(), ServerAddress::Base() + "/?room=7");

    // Polls fail in silence until the server is back.
    robot.Wait(2);
    Answer("GET /api/rooms/7 ", R"({"id":7,"kind":"飞行棋","seat1":"bob"})");
    robot.WaitFor("bob");
}

TEST_F(LobbyPages, ARefusalIsOnScreenOnAPhone) {
    robot.Resize(2532, 1170);
    const std::string room = R"({"id":7,"kind":"飞行棋","owner":"红","seat0":"红","place0":1,"place1":2})";
    Answer("POST /api/rooms/7/enter", room);
    Answer("GET /api/rooms/7 ", room);
    // A refusal in plain text under status 200. The page is to show its first line without the
    // leading spaces, and drop the second.
    Answer("POST /api/rooms/7/ready", "  积分不够\r\n第二行");
    Open("?room=7");
    robot.WaitFor("上局  黄 1");

    robot.Tap("准备");
    robot.WaitFor("积分不够");
    EXPECT_FALSE(robot.Shows("第二行"));
    Snapshot(robot, "refusal");
    // Dissolving has no answer here, so the lobby's own text appears in place of a server's.
    robot.Tap("解散");
    robot.WaitFor("解散不了");
}

TEST_F(LobbyPages, APageThatAProxySendsInTheServersPlaceIsToldInTheGamesWords) {
    const std::string room = R"({"id":7,"kind":"飞行棋","owner":"红","seat0":"红"})";
    Answer("POST /api/rooms/7/enter", room);
    Answer("GET /api/rooms/7 ", room);
    Answer("POST /api/rooms/7/ready", "<html><body><h1>503 Service Unavailable</h1></body></html>", 503);
    Open("?room=7");
    robot.WaitFor("准备");

    robot.Tap("准备");
    robot.WaitFor("服务器正忙，请稍后再试");
    EXPECT_FALSE(robot.Shows("Service Unavailable"));

    // Nor are a page's words the server's when they are those that close a room.
    Answer("GET /api/rooms/7 ", "<html><body><h1>404</h1><p>房间不存在</p></body></html>", 404);
    // Leaves time for the polls to fetch the page. The player must stay in the room, with the
    // ready key still there.
    robot.Wait(2);
    EXPECT_FALSE(robot.Shows("<"));
    EXPECT_TRUE(robot.Shows("准备"));
}

TEST_F(LobbyPages, ALinkIntoAnotherGameSaysWhereThePlayerIsHeld) {
    // The pull names room 8 of another game, so the message has to name that game and not the room
    // in the link.
    Answer("POST /api/rooms/7/enter", R"({"pull":true,"id":8,"kind":"印度棋"})", 409);
    Open("?room=7");
    robot.WaitFor("还在印度棋里");
}

TEST_F(LobbyPages, APullThatNamesNoRoomIsRefusedLikeAnyBrokenReply) {
    // A negative id is no room, so neither the pull's message nor the raw body may appear.
    Answer("POST /api/rooms/7/enter", R"({"pull":true,"id":-5,"kind":"飞行棋","status":"进行中"})", 409);
    Open("?room=7");
    robot.WaitFor("进不去这间房");
    EXPECT_FALSE(robot.Shows("这局还没结束"));
    EXPECT_FALSE(robot.Shows("pull"));
}

TEST_F(LobbyPages, ARoomOfAnUnknownGameLeadsHome) {
    Answer("POST /api/rooms/7/enter", R"({"id":7,"kind":"象棋"})");
    // By a link, and on the way back into the room after signing in again, when nothing else is on show.
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "the way back" : "a link");
        // Starts both passes from a closed lobby, or the second would find the pages of the first.
        LudoLobby::Close();
        back ? LudoLobby::Open(7, {}) : Open("?room=7");
        robot.WaitFor("没有这个玩法");
        robot.Tap("重新输入");
        robot.Tap("印度棋");
        robot.WaitFor("四人一桌，选一间房");
    }
}

TEST_F(LobbyPages, TheLeagueChecksTheAliasAndForfeitsOnTheSecondTap) {
    const std::string playing = R"({"Phase":"open","Week":"2026-W52","Season":"2026","Alias":"a1","Logged":true,
        "Joined":true,"Match":4,"Room":1000000004,"Rewards":["x"],"dual":{"Rank":3},
        "ludo":{"Used":6,"Units":185,"Rank":2,"Rounds":[{"ID":3,"Units":36}]}})";
    Answer("GET /api/league/current", playing);
    // The alias b2 in the link differs from a1 in the reply, which brings up the warning.
    Open("?league=1#cup=b2");
    robot.WaitFor("游戏账号或赛周与官网不一致");
    Snapshot(robot, "league-alias");
    robot.Tap("返回");

    robot.Tap("双棋周联赛");
    // Built from Used 6 of 8, Units 185 at six to a point (185 / 6 = 30.83) and Rank 2.
    robot.WaitFor("飞行棋   6/8   ·   30.83   ·   #2");
    robot.Tap("弃赛");
    Snapshot(robot, "league-forfeit");
    // The first tap just asks for confirmation; nothing has been sent yet.
    EXPECT_EQ(Requests("/api/league/quit"), 0);
    robot.Tap("确认弃赛，计 0 分");
    robot.WaitFor("请求未完成，刷新状态");
    Snapshot(robot, "league-error");
    // Exactly one request went out, naming the week and match being given up. It had no answer,
    // hence the error key.
    EXPECT_EQ(Requests("version=1&week=2026-W52&match=4"), 1);

    Answer("POST /api/league/claim", playing);
    robot.Tap("请求未完成，刷新状态");
    robot.WaitFor("领取荣誉");
    robot.Tap("领取荣誉");
    robot.WaitFor("已领取");

    // The room that comes back does not seat the player.
    Answer("POST /api/rooms/1000000004/resume", R"({"id":1000000004,"status":"进行中","seat0":"bob"})");
    robot.Tap("返回对局");
    robot.WaitFor("请求未完成，刷新状态");
}

}  // namespace
}  // namespace ludo
