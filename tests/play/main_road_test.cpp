/*
 * Plays whole matches through taps on the real game, with the server in the same process fixing
 * the dice or the opening so that the outcome is known. A test sets the opening before the match
 * starts, walks in with RoomPlay's steps, and then reads what the board and labels show. Balances
 * and match numbers are read beside them, to tell a new match from the old one.
 */
#include "match/ludo_match.h"
#include "play/room_play.h"
#include "session/current_room.h"

namespace ludo {
namespace {

class MainRoad : public RoomPlay {
protected:
    // Looked up afresh on each call, so a polling lambda follows the board that is active now,
    // also across a rematch. There must be one, since the pointer is dereferenced at once.
    static LudoMatch& Classic() { return *LudoMatch::FirstActive(); }

    void AwaitPlane(int plane, Zone zone, double seconds = 10) {
        ASSERT_TRUE(game->WaitUntil(seconds, [&] { return Classic().ShownPlanes()[plane].zone == zone; }));
    }

    /// Walks from the board out to the hall and tries to enter a room, which a running match with a stake refuses.
    void TryToLeaveTheMatch() {
        game->Tap("设置");
        game->Tap("返回房间");
        game->WaitFor("返回大厅");
        game->Tap("返回大厅");
        game->WaitFor("回去");
        game->Tap("进入");
        game->WaitFor("这局还没结束，不能去别的房间");
    }
};

TEST_F(MainRoad, AGuestBeatsThreeBotsAndPlaysARematch) {
    LaunchToHome();
    Server().SetOpening(AboutToWin(Seat::Yellow));
    StartPractice();
    Snap("match");

    // Overshooting bounces back, and lets the bots have a round.
    Throw(3);
    // The plane stands one cell short, so a 3 takes it one in and two back. It is then two short,
    // and the 2 below brings it home.
    Pick(3);
    Throw(2);
    Pick(3);
    AwaitPlane(3, Zone::Home);
    EXPECT_FALSE(game->Shows("你第1名")) << "the winning move is seen before the results";

    game->WaitFor("你第1名");
    game->WaitFor("练习局    桌上不扣积分");
    Snap("results");
    game->Drag({400, 200}, {400, 700}, 0.2);
    game->WaitFor("第4名");
    Snap("results-places");
    game->Tap("关闭");
    Snap("choices");

    const int first = Server().LatestMatch();
    game->Tap("准备");
    // Plane 3 ended the last match at home, so seeing it in the hangar means that the new match is
    // on the board.
    AwaitPlane(3, Zone::Hangar);
    EXPECT_NE(Server().LatestMatch(), first);
    EXPECT_FALSE(game->Shows("离开"));
    game->Wait(1);
    EXPECT_FALSE(Classic().PlayingBack()) << "nothing of the last match is played again";

    Throw(6);
    Pick(1);
    AwaitPlane(1, Zone::Track);
    EXPECT_THAT(log.Warnings(), testing::IsEmpty());
}

TEST_F(MainRoad, AutoModePlaysAWholeMatch) {
    StartPractice();
    // Queued before auto mode is on, so that its first throw is the 6 that brings plane 0 out.
    Server().QueueDice({6});
    game->Tap("自动");
    game->WaitFor("自动中");
    AwaitPlane(0, Zone::Track, 8);

    // Longer frames make the long wait affordable: two hours at 0.25 seconds each are 28,800
    // frames at most.
    game->frameSeconds = 0.25;
    ASSERT_TRUE(game->WaitUntil(2 * 3600, [] { return Scene::Find("输赢") != nullptr; }));
    game->Tap("关闭");
    game->Tap("离开");
    game->WaitFor("创建房间");
    EXPECT_THAT(log.Warnings(), testing::IsEmpty());
}

TEST_F(MainRoad, AnIdlePlayerIsPlayedForAndFindsTheMatchAgain) {
    StartPractice();
    Server().QueueDice({6, 2});
    game->frameSeconds = 0.1;
    // Nothing is tapped here, so the plane can only come out if the game plays for the absent
    // player.
    AwaitPlane(0, Zone::Track, 75);

    game->Tap("设置");
    game->Tap("返回房间");
    game->WaitFor("进入棋局");
    Snap("room-running");
    game->Tap("返回大厅");
    game->WaitFor("回去");
    Snap("hall-unfinished");
    game->Tap("回去");
    AwaitBoard();
    EXPECT_EQ(Classic().ShownPlanes()[0].zone, Zone::Track);
}

TEST_F(MainRoad, ALostServerIsToldAndLeavesAWayOut) {
    StartPractice();
    game->StopServer();
    ASSERT_TRUE(game->WaitUntil(2, [] { return Classic().MyRollReady(); }));
    game->Tap("掷骰按钮");
    game->WaitFor("现在不能掷");

    game->StartServer();
    game->WaitFor("还没有房间");

    // The hall's channel comes back by itself.
    game->StopServer();
    game->Wait(1);
    game->StartServer();
    // Hosted after the restart, so the hall can know of this room only through a channel that
    // works again.
    AddRival().Host("飞行棋", Seat::Blue, 20);
    game->WaitFor("积分 20/场", 30);
}

TEST_F(MainRoad, TheIndiaBoardHandsTheRoomBack) {
    StartPractice(Board::India);
    game->Tap("设置");
    game->Tap("返回房间");
    game->WaitFor("进入棋局");
    game->Tap("进入棋局");
    AwaitBoard();

    game->Tap("设置");
    game->Tap("返回房间");
    game->WaitFor("返回大厅");
    game->Tap("返回大厅");
    game->WaitFor("返回选游戏");
    game->Tap("返回选游戏");
    // A game is running, so this call skips the launch and begins at the home page. That is why
    // the steps above walk all the way back to it.
    StartPractice(Board::Classic);
    Snap("classic-after-india");
    Throw(6);
    Pick(0);
    AwaitPlane(0, Zone::Track);
}

TEST_F(MainRoad, APlayerPulledBackToTheIndiaBoardIsToldWhy) {
    LaunchToHome();
    // Gives the hall another room, whose key TryToLeaveTheMatch taps.
    ScriptedPlayer(Server().Port()).Host("印度棋", Seat::Yellow);
    StartStaked(100, Board::India);
    TryToLeaveTheMatch();
}

TEST_F(MainRoad, AStakedMatchHoldsItsPlayersAndPaysOut) {
    LaunchToHome();
    // Kept out of `rivals`, whose balances are checked and who ready up below.
    ScriptedPlayer stranger(Server().Port());
    stranger.Host("飞行棋", Seat::Yellow);
    Server().SetOpening(AboutToWin(Seat::Yellow));
    StartStaked(100);
    const int room = CurrentRoom::id;

    TryToLeaveTheMatch();
    EXPECT_EQ(CurrentRoom::id, room);
    AwaitBoard();
    Snap("pulled-back");

    Throw(1);
    Pick(3);
    game->WaitFor("入场 100    你净 +100    抽水 20", 15);
    game->WaitFor("积分 1100");
    const JsonView ended = rivals.front().Room();
    for (ScriptedPlayer& rival : rivals) EXPECT_EQ(rival.Balance(), 1000 + ended.Of("net", rival.seat).Int());

    // This time the rematch begins through the others, and a poll brings it.
    game->Tap("关闭");
    game->Tap("准备");
    game->WaitFor("已准备");
    for (ScriptedPlayer& rival : rivals) rival.Ready();
    AwaitPlane(3, Zone::Hangar);
    EXPECT_FALSE(game->Shows("已准备"));
    // The rematch takes its stake at once: 1100 less 100.
    game->WaitFor("积分 1000");
}

}  // namespace
}  // namespace ludo
