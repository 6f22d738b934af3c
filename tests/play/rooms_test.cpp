/*
 * Covers the ways into and out of a room: the hall's list, a code, an invite link, the owner's
 * keys and the league. Rivals act directly on the server while the player taps, so a label that
 * changes without a tap shows that news arrives by itself. Most of it runs on the game's own
 * server; the invite test brings a separate one that lives on while the game restarts.
 */
#include "engine/platform/device.h"
#include "match/ludo_match.h"
#include "play/room_play.h"
#include "session/current_room.h"

namespace ludo {
namespace {

class Rooms : public RoomPlay {
protected:
    // For keys whose text goes on after a known start. The first visible match is tapped, and
    // finding none fails the test.
    void TapFirst(std::string_view start) {
        for (const VisibleLabel& label : Ui::VisibleLabels()) {
            if (label.text.starts_with(start)) return game->TapAt(label.rect.Center());
        }
        FAIL() << "No key begins with " << start;
    }

    void EnterCode(const std::string& code) {
        game->WaitFor("输入房间密码");
        game->Tap("每场");
        game->Type(code);
        Snap("code");
        game->Tap("进入");
    }
};

TEST_F(Rooms, ALockedRoomAppearsLiveAndOpensToItsCode) {
    LaunchToHome();
    Snap("home");
    OpenHall();
    game->WaitFor("还没有房间");
    Snap("hall-empty");

    ScriptedPlayer& host = AddRival();
    host.Host("飞行棋", Seat::Red, 20, "0042");
    game->WaitFor("积分 20/场");
    game->Tap("进入");
    // Codes are compared as text: 42 must be refused where 0042 is set, although the numbers are
    // equal.
    EnterCode("42");
    game->WaitFor("房间密码不对");
    Snap("notice");
    game->Tap("重新输入");
    EnterCode("0042");
    game->WaitFor(host.name);

    Sit(Seat::Green);
    host.Post(host.RoomPath("/stake"), {{"stake", 50}});
    game->WaitFor("积分 50/场");
    host.Post(host.RoomPath("/kick"), {{"seat", int{Seat::Green}}});
    // Sit waited until no such key was left, so its return means that the player has lost the
    // seat.
    game->WaitFor("坐下");
}

TEST_F(Rooms, TheOwnerInvitesKicksAndDismisses) {
    LaunchToHome();
    game->Tap("邀请");
    Snap("invite");
    game->Tap("飞行棋");
    game->WaitFor("发给好友");
    Snap("link");
    game->Tap("复制链接");
    EXPECT_EQ(Clipboard::Text(), fmt::format("{}/?room={}", Server().BaseUrl(), CurrentRoom::id));

    Sit(Seat::Yellow);
    AddRival().Join(CurrentRoom::id, Seat::Red);
    rivals.back().Ready();
    // Stays valid when more rivals are added, since `rivals` is a list. This one is not readied,
    // and is the one the owner sends away.
    ScriptedPlayer& slow = AddRival();
    slow.Join(CurrentRoom::id, Seat::Blue);
    game->WaitFor("请离");
    Snap("room");
    game->Tap("请离");
    ASSERT_TRUE(game->WaitUntil(2, [&] { return !Robot::Shows(slow.name); }));

    SetStake(30);
    // Read from the server, so it shows that the stake was stored and not merely displayed.
    EXPECT_EQ(slow.Room()["stake"].Int(), 30);
    game->Tap("解散");
    game->WaitFor("还没有房间");
}

TEST_F(Rooms, AnInviteLinkLeadsInAndARestartFindsTheMatchAgain) {
    const TemporaryFolder data;
    // Declared after its data folder, so it is destroyed before the folder is. The game has no
    // server of its own in this test, so openings go to `shared` and not through Server().
    server::LocalServer shared({.dataFolder = data.Path(), .manualClock = true, .quickStorage = true});
    ScriptedPlayer host(shared.Port());
    const int room = host.Host("飞行棋", Seat::Blue, 0, "1234");

    options.server = shared.BaseUrl();
    options.launchAddress = fmt::format("{}/?room={}", shared.BaseUrl(), room);
    Launch();
    // The link knocks without a code: asked for one, not told that it is wrong, and one tap from the prompt.
    game->WaitFor("这个房间要密码");
    EXPECT_FALSE(Robot::Shows("房间密码不对"));
    Snap("invite-code");
    game->Tap("重新输入");
    EnterCode("1234");
    game->WaitFor(host.name);

    const PlaneState underWay{Zone::Track, 20, 5, FullHp};
    shared.SetOpening({.pieces = {{2, underWay}}});
    Sit(Seat::Yellow);
    host.Ready();
    StartMatch();

    // Without this the restart would follow the link again instead of coming to the home page.
    options.launchAddress.clear();
    LaunchToHome();
    OpenHall();
    game->WaitFor("回去");
    game->Tap("回去");
    AwaitBoard();
    // The whole state is compared with the opening set above: a match begun anew would not have
    // plane 2 there.
    EXPECT_EQ(LudoMatch::FirstActive()->ShownPlanes()[2], underWay);
    // The fixture would close the game only after the test body, when `shared` is already gone.
    game.reset();
}

TEST_F(Rooms, FourPlayersMeetInTheLeague) {
    LaunchToHome();
    game->Tap("双棋周联赛");
    game->WaitFor("同意规则并免费报名");
    Snap("league-join");
    game->Tap("同意规则并免费报名");
    game->WaitFor("开始匹配");
    Snap("league");
    TapFirst("开始匹配");
    game->WaitFor("正在匹配…");
    EXPECT_FALSE(game->Shows("返回"));

    // Three rivals and the player fill the table of four.
    for (int i = 1; i < SeatCount; ++i) AddRival().QueueForLeague("ludo");
    game->WaitFor("确认参赛");
    Snap("league-accept");
    TapFirst("确认参赛");
    game->WaitFor("等待其他玩家确认");
    for (ScriptedPlayer& rival : rivals) rival.AcceptLeagueTable();
    AwaitBoard();
    EXPECT_TRUE(CurrentRoom::LeaguePlaying());
    Snap("league-match");

    game->Tap("设置");
    game->Tap("返回房间");
    game->WaitFor("返回对局");
    game->Tap("返回对局");
    AwaitBoard();

    // The league deals the seats, so the winning position is built for whichever one the player
    // got; on seat 2 the plane to pick is 11.
    const int seat = LudoMatch::MySeat;
    ASSERT_TRUE(Server().Rearrange(Server().LatestMatch(), AboutToWin(seat)));
    game->Wait(1);
    Throw(1);
    Pick(4 * seat + 3);
    game->WaitFor("飞行棋   1/8   ·   10   ·   #1", 15);
    EXPECT_FALSE(CurrentRoom::LeaguePlaying());
    Snap("league-played");
}

}  // namespace
}  // namespace ludo
