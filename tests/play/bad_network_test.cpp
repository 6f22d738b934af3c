/*
 * Plays against a local server over a line that can delay, truncate, drop or cut traffic, and
 * checks that the game copes and agrees with the server afterwards. The fixture points the game at
 * the line; before each frame it pumps the line and then moves the server's clock on by the same
 * time. Truth connects to the server's own port, so it stays readable however bad the line is.
 * Tests spoil one or both directions, let time pass and, where recovery matters, mend the line
 * before they look.
 */
#include "board/board_parts.h"
#include "india/india_probe.h"
#include "india/india_records.h"
#include "lobby/room_records.h"
#include "match/ludo_match.h"
#include "mischief/bad_line.h"
#include "play/room_play.h"
#include "session/current_room.h"
#include "session/server_address.h"
#include "session/sign_in.h"

namespace ludo {
namespace {

/// The real game with a BadLine to its server. The line is sound until a test spoils it.
class BadNetwork : public RoomPlay {
protected:
    // The line needs the port of a running server, so the launch comes first and the line is held
    // in an optional until then.
    BadNetwork() {
        LaunchToHome();
        line.emplace(Server().Port(), GTEST_FLAG_GET(random_seed));
        ServerAddress::SetBase(line->Origin());
        game->beforeFrame = [this](double seconds) {
            line->Pump();
            // There is no server to advance while a test restarts it. A frame of 0.25 s moves it
            // on by 250,000,000 ns.
            if (game->Server()) Server().Advance(std::chrono::nanoseconds{std::llround(seconds * 1e9)});
            return seconds;
        };
    }

    /// What the server would tell the player now.
    std::string Truth() {
        const std::string token = fmt::format("X-Player-Token: {}\r\n", SignIn::token);
        return Connection(Server().Port()).Send("GET", fmt::format("/api/rooms/{}", CurrentRoom::id), token).body;
    }

    /// Plays by hand with `takeTurn` until the server says that the match is over, then mends the line. A match can
    /// last for hours, so after twenty minutes blue is helped to win.
    void PlayToTheEnd(Board board, const std::function<void()>& takeTurn) {
        line->toServer = {.delay = 0.05f, .truncate = 0.01f, .drop = 0.02f};
        line->toClient = {.delay = 0.15f, .truncate = 0.05f, .drop = 0.05f};
        game->frameSeconds = 0.25;
        // If the clock stands at T, this is T + 1200, and the loop gives up at twice that, so a
        // match has at least 40 minutes to end.
        const double hurry = Clock::Now() + 20 * 60;
        while (ParseJson<RoomDetail>(Truth()).value().Running()) {
            ASSERT_LT(Clock::Now(), 2 * hurry);
            if (Clock::Now() > hurry && Server().Rearrange(Server().LatestMatch(), AboutToWin(Seat::Blue, board))) {
                Server().QueueDice({1});
            }
            line->CutChannels();
            // The condition is never true, so takeTurn runs for the whole 20 seconds and timing
            // out is the normal way on to the next cut.
            std::ignore = game->WaitUntil(20, [&] { return takeTurn(), false; });
        }
        // Time on a sound line lets the board catch up before the caller compares it with the
        // server.
        line->toServer = line->toClient = {};
        game->Wait(15);

        const BadLine::Tally& met = line->tally;
        Log::Info("{:.0f} s, {} throws by hand; {} delayed, {} overtaken, {} truncated, {} dropped, {} channels cut",
                  Clock::Now(), turnsTaken, met.delayed, met.overtaken, met.truncated, met.dropped, met.channelsCut);
        // The smallest of the five must exceed 10, so a run that hardly met one of these faults
        // fails instead of proving little.
        EXPECT_GT(std::min({turnsTaken, met.overtaken, met.truncated, met.dropped, met.channelsCut}), 10);
    }

    void Throw() {
        ++turnsTaken;
        TapIfReachable("掷骰按钮");
    }

    void TapIfReachable(std::string_view name) {
        Object* object = Scene::Find(name);
        // An object that is missing or cannot be aimed at is passed over, because on a bad line
        // that is no failure; the next frame tries again.
        if (const auto point = object ? Robot::Aim(*object) : std::nullopt) game->TapAt(*point);
    }

    std::optional<BadLine> line;
    int turnsTaken = 0;
};

TEST_F(BadNetwork, AClassicMatchEndsOnTheServersPosition) {
    StartPractice();
    const LudoMatch& board = *LudoMatch::FirstActive();
    PlayToTheEnd(Board::Classic, [&] {
        if (board.MyRollReady()) return Throw();
        for (int plane = 0; plane < PiecesPerSeat; ++plane) {
            // The phase is read again for each plane, as an earlier tap may have ended the pick.
            if (board.CurrentPhase() == LudoMatch::Phase::Pick) TapIfReachable(BoardParts::Piece(plane));
        }
    });

    EXPECT_THAT(board.ShownPlanes(), testing::ElementsAreArray(ParseJson<RoomDetail>(Truth())->planes));
    game->WaitFor("你的这一局");
}

TEST_F(BadNetwork, AnIndiaMatchEndsOnTheServersPosition) {
    using namespace IndiaProbe;
    StartPractice(Board::India);
    PlayToTheEnd(Board::India, [&] {
        ASSERT_TRUE(IndiaHotseat::Current());
        if (MayThrow()) return Throw();
        for (int piece = 0; piece < PieceCount; ++piece) {
            if (MayPick() && Table().Choices()[piece]) game->TapAt(OnScreen(piece));
        }
    });

    EXPECT_EQ(Table().pieces, ParseJson<IndiaServerMatch>(Truth())->Position());
    game->WaitFor("这局结束了");
}

TEST_F(BadNetwork, TheLastMovesAreShownThoughNoPollToldOfThem) {
    StartPractice();
    // The server plays on alone for 30 seconds: no request reaches it and no frame of the game
    // runs, so the win is news once the line is mended.
    line->toServer.drop = 1;
    Server().Rearrange(Server().LatestMatch(), AboutToWin(Seat::Blue));
    Server().QueueDice({1});
    Server().Advance(std::chrono::seconds(30));
    line->toServer.drop = 0;

    game->WaitFor("你的这一局");
    // Blue's planes are 4 to 7, so this is its last one.
    EXPECT_EQ(LudoMatch::FirstActive()->ShownPlanes()[7].zone, Zone::Home);
}

TEST_F(BadNetwork, APostWhoseReplyIsLostIsNotMadeTwice) {
    OpenHall();
    // Only replies are lost, so room 1 is made although the game reports a failure. A repeated
    // post would make room 2 and leave 3 to the rival.
    line->toClient.drop = 1;
    game->Tap("创建房间");
    game->Tap("创建");
    game->WaitFor("创建失败");
    EXPECT_EQ(AddRival().Host("飞行棋", Seat::Blue), 2) << "rooms are numbered as they are made";
}

TEST_F(BadNetwork, AHallThatCouldNotBeReadIsReadAgain) {
    line->toClient.drop = 1;
    OpenHall();
    game->WaitFor("房间列表没有读到");
    line->toClient.drop = 0;
    game->WaitFor("还没有房间");
}

TEST_F(BadNetwork, APlayerWhoWasCutOffForHoursIsToldSo) {
    for (const Board board : {Board::Classic, Board::India}) {
        StartPractice(board);
        AddRival().Post(fmt::format("/api/rooms/{}/enter", CurrentRoom::id));
        line->toServer.drop = 1;
        // 900 steps of 10 seconds make 2.5 hours. The rival reads the room at each step, while the
        // player's requests are all dropped.
        for (int i = 0; i < 900; ++i) {
            Server().Advance(std::chrono::seconds(10));
            rivals.back().Get(fmt::format("/api/rooms/{}", CurrentRoom::id));
        }
        line->toServer.drop = 0;
        game->WaitFor("你不在这间房里");
        game->Tap("返回选游戏");
    }
}

TEST_F(BadNetwork, ARestartOfTheServerLeadsBackToTheHall) {
    // Ends on the choice of games, from where the next match or the hall can be opened.
    const auto restart = [&] {
        game->StopServer();
        game->Wait(3);
        game->StartServer();
        game->WaitFor("房间不存在");
        game->WaitFor("创建房间");
        game->Tap("返回选游戏");
    };
    for (const Board board : {Board::Classic, Board::India}) {
        StartStaked(100, board);
        restart();
        EXPECT_EQ(SignIn::balance, 1000);
    }
    OpenHall();
    CreateRoom();
    restart();
    StartPractice();
}

}  // namespace
}  // namespace ludo
