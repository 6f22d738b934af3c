/*
 * Plays the India board, with the viewer as red, against a server whose replies the test sets by
 * path. Room writes the room's state as JSON, Serve puts it up under the room's path, and the
 * board picks it up as it polls while the robot waits. Respond also records the requests, so a
 * test can check both what the board shows after a bad or changed reply and what it asked for.
 */
#include <map>
#include <mutex>

#include "engine/net/network.h"
#include "guess/ludo_guess_ui.h"
#include "india/india_test.h"
#include "scripted_server/scripted_server.h"
#include "session/current_room.h"
#include "session/server_address.h"
#include "session/sign_in.h"

namespace ludo {
namespace {

using namespace IndiaProbe;

/// A room in which all but red's and yellow's first pieces are in their hangars.
struct Room {
    std::string status = "进行中";
    // The name holds & and = so that the requests have to escape it, as a%26b%3dc.
    std::string redPlayer = "a&b=c";
    std::string redPiece = R"({"Zone":1,"Cell":40,"Steps":1,"Hp":7})";
    std::string yellowPiece = "{}";
    int matchId = 5;
    int step = 1;
    int turn = Seat::Red;
    int dice = 0;

    std::string Json() const {
        std::string planes = yellowPiece;
        // Pieces run four to a seat, so index 8 is the first of seat 2, red's, and index 0 the
        // first of yellow's.
        for (int piece = 1; piece < PieceCount; ++piece) planes += "," + (piece == 8 ? redPiece : "{}");
        return fmt::format(
            R"({{"status":"{}","seat2":"{}","matchId":{},"step":{},"turn":{},"dice":{},"playPhase":"{}",)"
            R"("planes":[{}]}})",
            status, redPlayer, matchId, step, turn, dice, dice ? "待选棋" : "待掷骰", planes);
    }
};

/// The India board against a server that says whatever the test likes.
class BadServerTest : public IndiaTest {
protected:
    struct Answer {
        int status = 200;
        std::string body;
    };

    BadServerTest() {
        ServerAddress::SetBase(server.Origin());
        // The viewer has to be the player in seat 2, or the board would leave the room at once.
        SignIn::userId = Room{}.redPlayer;
        setup.roomId = 3;
        setup.matchId = 5;
        setup.serverBook = true;
        robot.beforeFrame = [](double seconds) { return WaitForNetwork(), seconds; };
        Serve(Room{});
    }
    ~BadServerTest() override { SignIn::Clear(); }

    void Serve(const Room& room) { Serve("/api/rooms/3", {200, room.Json()}); }
    void Serve(const std::string& path, Answer answer) {
        const std::scoped_lock lock{gate};
        answers[path] = std::move(answer);
    }

    std::vector<std::string> RequestsTo(std::string_view path) {
        const std::scoped_lock lock{gate};
        auto found = requests;
        std::erase_if(found, [&](const std::string& request) { return !Contains(request, path); });
        return found;
    }

    void OpenAndSync() {
        Open();
        robot.Wait(1);
    }

private:
    void Respond(Peer& peer) {
        const std::string request = peer.ReadRequest();
        const std::scoped_lock lock{gate};
        requests.push_back(request);
        Answer reply{404, "没有找到"};
        // A path may be any part of the request's text, so /roll serves every match. When several
        // fit, the last in the map's order wins; when none does, the 404 stands.
        for (const auto& [path, answer] : answers) {
            if (Contains(request, path)) reply = answer;
        }
        peer.Respond(reply.status, reply.body, "Connection: close\r\n");
    }

    std::mutex gate;
    std::map<std::string, Answer> answers;
    std::vector<std::string> requests;
    // Declared last, so that it is destroyed first, while the mutex and the containers that
    // Respond uses still exist.
    ScriptedServer server{[this](Peer& peer) { Respond(peer); }};
};

TEST_F(BadServerTest, WhatCannotBeShownIsIgnored) {
    OpenAndSync();
    const IndiaPosition shown = Table().pieces;
    ASSERT_EQ(Hp(8), 7);

    // Cell 52 is one past the loop's 52 cells, counted from 0, and cell 5 one past a lane's five.
    // Zone 9, turn 77 and dice 9 are out of range as well. None of it may move a piece or take the
    // viewer's throw away.
    for (const Answer& answer : {Answer{200, "<html>"},
                                 {500, ""},
                                 {200, R"({"status":"进行中","planes":[{}]})"},
                                 {200, Room{.redPiece = R"({"Zone":1,"Cell":52})"}.Json()},
                                 {200, Room{.redPiece = R"({"Zone":2,"Cell":5})"}.Json()},
                                 {200, Room{.redPiece = R"({"Zone":9})"}.Json()},
                                 {200, Room{.step = 2, .turn = 77, .dice = 9}.Json()}}) {
        Serve("/api/rooms/3", answer);
        robot.Wait(1);
        ASSERT_EQ(Table().pieces, shown) << answer.body;
        ASSERT_TRUE(MayThrow()) << answer.body;
    }
}

TEST_F(BadServerTest, TheBoardLeavesARoomThatIsNoLongerTheViewers) {
    for (const Answer& answer : {Answer{404, "房间不存在"},
                                 {200, Room{.redPlayer = "other"}.Json()},
                                 {200, Room{.status = "等待中"}.Json()}}) {
        Serve("/api/rooms/3", answer);
        OpenAndSync();
        EXPECT_FALSE(IndiaHotseat::Current()) << answer.body;
    }
}

TEST_F(BadServerTest, AFailedThrowCanBeMadeAgain) {
    OpenAndSync();
    for (const auto& [answer, text] :
         {std::pair{Answer{409, "还没轮到你"}, "还没轮到你"},
          {{400, ""}, "网络没接上"},
          {{503, "<html><h1>503 Service Unavailable</h1></html>"}, "服务器正忙，请稍后再试"},
          {{200, R"({"dice":7})"}, "骰子没有掷出来"}}) {
        Serve("/roll", answer);
        robot.Tap("掷骰按钮");
        robot.WaitFor(text);
        EXPECT_TRUE(MayThrow());
    }
    EXPECT_THAT(RequestsTo("/api/matches/5/roll").back(), testing::EndsWith("player=a%26b%3dc"));

    // The refusals above leave the throw open to another try; a 403 says that the match is not the
    // viewer's, and the board closes.
    Serve("/roll", {403, "这不是你的对局"});
    robot.Tap("掷骰按钮");
    robot.Frames(2);
    EXPECT_FALSE(IndiaHotseat::Current());
}

TEST_F(BadServerTest, AFailedPickStaysOnOfferAndAWildReplyHarmsNothing) {
    Serve(Room{.dice = 3});
    OpenAndSync();
    ASSERT_TRUE(MayPick());

    // The piece goes by its own throw, 40 + 3 = 43, not to the reply's cell 400. One tap but two
    // requests are expected: the board sends a pick of its own too, as in the league test below.
    Serve("/pick", {200, R"({"captured":[-1,99],"extra":[{"Piece":8,"Zone":1,"Cell":400,"Dice":4},null]})"});
    robot.TapAt(OnScreen(8));
    robot.WaitFor("你 走到了");
    EXPECT_EQ(Table().pieces[8].cell, 43);
    EXPECT_THAT(RequestsTo("/pick"), testing::ElementsAre(testing::_, testing::EndsWith("&plane=8&shot=-1")));
}

TEST_F(BadServerTest, ATurnThatTheServerEndedIsNotThrownFor) {
    OpenAndSync();
    Serve(Room{.step = 2, .turn = Seat::Green});
    robot.Wait(20);
    EXPECT_THAT(RequestsTo("/roll"), testing::IsEmpty());
}

TEST_F(BadServerTest, ALeagueMatchIsPlayedWithoutBarsOrAimingAndLeftAtItsEnd) {
    setup.roomId = CurrentRoom::CupBase;
    const std::string path = fmt::format("/api/rooms/{}", setup.roomId);
    // Yellow stands at 45, two cells past red's landing on 40 + 3 = 43, and still the pick names
    // no shot. The board sends it without a tap.
    const Room room{.yellowPiece = R"({"Zone":1,"Cell":45,"Steps":19})", .dice = 3};
    Serve(path, {200, room.Json()});
    OpenAndSync();
    EXPECT_THAT(RequestsTo("/pick"), testing::ElementsAre(testing::EndsWith("&plane=8&shot=-1")));
    EXPECT_FALSE(Scene::Find("血条"));

    // A league board closes when its match ends, whereas an ordinary room's stays open for a
    // rematch, as in the last test.
    Serve(path, {200, Room{.status = "已结束"}.Json()});
    robot.Wait(1);
    EXPECT_FALSE(IndiaHotseat::Current());
}

TEST_F(BadServerTest, TheServersGuessTargetHoldsUntilTheBoardsTurnMoves) {
    const auto pendingFace = [](int seat) { return dynamic_cast<LudoGuessUI&>(*GuessPanel::Live()).PendingFace(seat); };
    Serve("GET /api/matches/5/guess", {200, R"({"data":{"lastRollSeat":1}})"});
    Serve("POST /api/matches/5/guess", {200, "{}"});
    OpenAndSync();
    // From now on the panel hears nothing more from the server.
    Serve("GET /api/matches/5/guess", {503, ""});
    robot.Tap("确认报点");
    robot.WaitFor("已记下 10");
    EXPECT_EQ(pendingFace(Seat::Blue), 3);

    // The turn passes from red to yellow, so the next guess is on red, who had the turn before,
    // and no longer on blue, whom the last good poll named.
    Serve(Room{.step = 2, .turn = Seat::Yellow});
    robot.Wait(1);
    robot.Tap("确认报点");
    robot.Wait(1);
    EXPECT_EQ(pendingFace(Seat::Red), 3);
}

TEST_F(BadServerTest, ARematchIsFollowed) {
    Serve(Room{.status = "已结束", .redPiece = R"({"Zone":3})", .step = 90});
    OpenAndSync();
    robot.WaitFor("这局结束了");
    robot.Wait(2);
    EXPECT_FALSE(Elephant(8).ActiveSelf());

    // Step 0 is lower than the 90 just seen, so steps can be compared within one match alone. The
    // new matchId has to make the board take this room and show the piece again.
    Serve(Room{.redPiece = "{}", .matchId = 6, .step = 0});
    robot.WaitFor("你 掷骰子");
    EXPECT_TRUE(Elephant(8).ActiveSelf());
    robot.Tap("掷骰按钮");
    robot.Frames(2);
    EXPECT_THAT(RequestsTo("/api/matches/6/roll"), testing::SizeIs(1));
}

}  // namespace
}  // namespace ludo
