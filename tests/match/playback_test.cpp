/*
 * Feeds the match board rolls, moves and snapshots as a server would send them, then compares the
 * lines it writes, the planes it shows, the piece objects and the notices with what was sent. A
 * typical test sets a position with `CatchUp`, builds an act with `Served`, hands it over and
 * calls `Settle` before it looks. Tests of interrupted play look earlier, while a move is still in
 * the air. The channel test sends the messages through a real socket, with the poll flag deciding
 * whether they count.
 */
#include "board/board_geometry.h"
#include "board/effects/ludo_close_up.h"
#include "match/ludo_net_client.h"
#include "match/match_test.h"
#include "scripted_server/scripted_server.h"
#include "session/server_address.h"

namespace ludo {
namespace {

using testing::ElementsAre;

constexpr PlaneState Home{Zone::Home, 0, 50, 10};

class Playback : public MatchTest {
protected:
    /// The act that the server makes of a move by the bare rules.
    static MoveAct Served(Planes planes, int plane, int face, int shot = -1) {
        const int seat = SeatOf(plane);
        // `value()` throws when the rules refuse the throw, so a test can serve legal moves only.
        LudoMove move = LudoRules::TryMove(planes[plane], seat, face).value();
        move.plane = plane;
        move.dice = face;
        move.shot = shot;
        // `planes` is this function's own copy. The shot comes before the landing, so its victims
        // lead the list, and the win and the returned planes are read after both.
        std::vector<int> captured = LudoRules::ResolveShot(planes, seat, move);
        for (const int victim : LudoRules::Apply(planes, seat, move)) captured.push_back(victim);
        return {move, LudoRules::NextSeat(seat), LudoRules::HasWon(planes, seat), captured, "", planes};
    }
};

TEST_F(Playback, EachKindOfMoveWritesItsLinesAndEndsOnTheServersPlanes) {
    struct Case {
        Spots spots;
        int face;
        int shot;
        std::vector<std::string> lines;
    };
    // Cell 20 is 5 steps past yellow's start on 15, and the last number is what shots count
    // against. With a 3, a target at 10 keeps 7, one at 2 goes back to its hangar, and an own
    // piece at 8 is filled up to 10, not 11.
    const PlaneState mover{Zone::Track, 20, 5, 10};
    const std::vector<Case> cases{
        {{}, 6, -1, {"起飞", "第一颗 6 · 再掷"}},
        {{{0, mover}, {4, {Zone::Track, 25, 49, 10}}}, 3, 4, {"打了3格，还剩7格"}},
        {{{0, mover}, {4, {Zone::Track, 25, 49, 2}}}, 3, 4, {"血光了，打回机场", "打回 蓝"}},
        {{{0, mover}, {1, {Zone::Track, 24, 9, 8}}}, 3, 1, {"补了3格，现在10格"}},
        {{{0, mover}, {4, {Zone::Track, 23, 47, 10}}}, 3, 4, {"炸弹打回 蓝"}},
        {{{0, mover}, {4, {Zone::Track, 23, 47, 10}}, {8, {Zone::Track, 23, 21, 10}}},
         3,
         -1,
         {"炸弹打回 红", "打回 蓝"}},
        {{{0, {Zone::Runway, 4, 50, 10}}, {1, Home}, {2, Home}, {3, Home}}, 2, -1, {"进终点", "获胜"}},
    };
    for (const Case& each : cases) {
        // Cleared ahead of the catch-up, so the exact comparison below also fails if `CatchUp`
        // itself writes a line.
        feed.clear();
        board.CatchUp(Waiting(0, each.spots));
        const MoveAct act = Served(board.ShownPlanes(), 0, each.face, each.shot);
        board.AcceptServerMove(act);
        Settle();
        EXPECT_EQ(feed, each.lines);
        EXPECT_EQ(board.ShownPlanes(), act.planes);
    }

    // This part carries on from the last case, the one that wins, so that case has to stay last in
    // the table.
    EXPECT_FALSE(Piece(0).ActiveSelf());
    board.NoteServer(Waiting(Seat::Yellow));
    EXPECT_EQ(board.CurrentPhase(), LudoMatch::Phase::Over);
    EXPECT_FALSE(board.MyRollReady()) << "the winner is not asked to throw";
    board.CatchUp(Waiting(Seat::Yellow));
    EXPECT_TRUE(Piece(0).ActiveSelf()) << "a rematch brings the pieces back";
}

TEST_F(Playback, TheServerDecidesWhoIsCaptured) {
    const Spots spots{{0, {Zone::Track, 20, 5, 10}}, {4, {Zone::Track, 23, 47, 10}}, {8, {Zone::Track, 25, 23, 10}}};
    board.CatchUp(Waiting(0, spots));
    // From cell 20 a 3 lands on 23, where plane 4 stands, and the shot is aimed at plane 8. The
    // list below names neither of them, but the mover.
    MoveAct countered = Served(board.ShownPlanes(), 0, 3, 8);
    countered.used = "护航、反打";
    countered.captured = {0};
    // Without planes in the act, the board has to reach the end position from the move and the
    // captured list.
    countered.planes.reset();
    board.AcceptServerMove(countered);
    Settle();

    EXPECT_THAT(feed, ElementsAre("护航、反打", "这一下被挡住了", "打回 黄"));
    EXPECT_EQ(board.ShownPlanes()[0].zone, Zone::Hangar);
    EXPECT_EQ(board.ShownPlanes()[4], spots.at(4));
    EXPECT_EQ(board.ShownPlanes()[8], spots.at(8));
}

TEST_F(Playback, OfABacklogOnlyTheNewestTwoAreAnimated) {
    board.AcceptServerRoll({.seat = 1, .face = 6, .nextTurn = 1});
    board.AcceptServerMove(Served({}, 4, 6));
    board.AcceptServerRoll({.seat = 1, .face = 4, .nextTurn = 3, .passes = true, .first = false});
    board.AcceptServerRoll({.seat = 3, .face = 2, .nextTurn = 0, .passes = true});
    EXPECT_EQ(board.RollingNow(), 1);
    Settle();

    // Plane 4 has taken off, yet no 起飞 line appears: the move was applied without being played.
    // The 6 of the skipped roll still stands in its turn's line when the 4 follows.
    EXPECT_THAT(feed, ElementsAre("第一颗 6", "第一颗 6 · 再掷 4 · 过", "第一颗 2 · 过"));
    EXPECT_EQ(board.ShownPlanes()[4].zone, Zone::Track);
    EXPECT_TRUE(board.MyRollReady());
}

TEST_F(Playback, ACatchUpEndsAMoveInMidAirAndFansOutWhatSharesACell) {
    board.CatchUp(Waiting(0, {{0, {Zone::Track, 18, 3, 10}}}));
    board.AcceptServerMove(Served(board.ShownPlanes(), 0, 5));
    robot.Wait(0.9);
    // Proves that the wait ended inside the flight. Otherwise the catch-up below might meet a move
    // that was already over.
    ASSERT_TRUE(LudoCloseUp::Showing());

    const PlaneState shared{Zone::Track, 51, 36, 10};
    board.CatchUp(Waiting(1, {{0, shared}, {1, shared}, {4, shared}}));
    robot.Wait(1);
    EXPECT_FALSE(board.PlayingBack());
    EXPECT_EQ(Camera::Main(), &camera);
    const auto& track = board.DropBoard()->track;
    // Only pieces of one seat are spread: plane 0 keeps the centre of the cell and plane 1 stands
    // 0.16 aside, while plane 4 of the next seat keeps the centre too.
    EXPECT_NEAR(Length(Piece(0).Position() - track[51]), 0, 1e-4);
    EXPECT_NEAR(Length(Piece(1).Position() - track[51]), 0.16, 1e-4);
    EXPECT_NEAR(Length(Piece(4).Position() - track[51]), 0, 1e-4);
    // The track is a ring of 52 cells, so a piece on cell 51 faces cell 0.
    EXPECT_NEAR(Angle(Piece(0).Forward(), track[0] - track[51]), 0, 0.1);
}

TEST_F(Playback, MalformedSnapshotsChangeNothing) {
    const Spots spots{{0, {Zone::Track, 20, 5, 10}}};
    board.CatchUp(Waiting(0, spots));
    // Each snapshot breaks one bound: seat 4, seat -1, track cell 52, runway cell 6 and a zone
    // that does not exist.
    for (const MatchSnapshot& bad : {Waiting(4, {}, 6), Waiting(-1), Waiting(1, {{3, {Zone::Track, 52}}}),
                                     Waiting(1, {{3, {Zone::Runway, 6}}}), Waiting(1, {{15, {Zone{9}}}})}) {
        // Snapshots enter by three ways, and each has to refuse a bad one by itself.
        board.CatchUp(bad);
        board.PlayPolled(bad, -1);
        board.NoteServer(bad);
        EXPECT_FALSE(board.PlayingBack());
        EXPECT_EQ(board.ShownPlanes(), PlanesAt(spots));
        EXPECT_TRUE(board.MyRollReady());
    }
    EXPECT_TRUE(log.Warned("malformed"));
}

TEST_F(Playback, TheChannelDrivesTheBoardUntilThePollDoesAndMalformedMessagesNever) {
    // The outer brace is left open so that the messages below can add fields of their own.
    const std::string takeOff = R"({"type":"moved","turn":0,"move":{"Plane":0,"Zone":1,"Cell":15,"Dice":6})";
    // The list has its full length and one bad cell, so it is the cell that must get it refused.
    std::string sixteenPlanes = R"({"Zone":1,"Cell":-3})";
    for (int plane = 1; plane < PieceCount; ++plane) sixteenPlanes += ",{}";
    const std::vector<std::string> messages{
        "{",
        R"({"type":"rolled","seat":"one"})",
        R"({"type":"rolled","seat":4,"dice":3})",
        R"({"type":"rolled","seat":1,"dice":7})",
        R"({"type":"rolled","seat":1,"dice":3,"moveCount":1,"moves":[{"Plane":99,"Dice":3}]})",
        R"({"type":"moved"})",
        R"({"type":"moved","move":{"Plane":0,"Zone":2,"Cell":40,"Dice":3}})",
        R"({"type":"moved","move":{"Plane":0,"Zone":1,"Cell":15,"Dice":6,"Shot":16}})",
        takeOff + R"(,"captured":[-1]})",
        takeOff + R"(,"planes":[)" + sixteenPlanes + "]}",
        takeOff + "}",
        R"({"type":"kicked","seat":0})",
    };
    const ScriptedServer server([&](Peer& peer) {
        // The plus sign of the token must arrive escaped. On any other request nothing is sent,
        // and the wait in `hearAll` fails.
        if (!Contains(peer.AcceptSocket(), "/ws/match?match=7&token=a%2bb&model=")) return;
        for (const std::string& text : messages) peer.WriteFrame(Peer::Opcode::Text, text);
        peer.AwaitHangUp();
    });
    ServerAddress::SetBase(server.Origin());
    SignIn::token = "a+b";
    auto& client = Object::Create("net").Add<LudoNetClient>();
    // The kick is the last message, so once its line is in the feed, all the messages before it
    // have been read.
    const auto hearAll = [&] {
        feed.clear();
        client.Begin(7);
        ASSERT_TRUE(StepUntil([&] { return std::ranges::count(feed, "你被移出座位") > 0; }));
    };

    board.PollDrives = true;
    hearAll();
    EXPECT_FALSE(board.PlayingBack());

    board.PollDrives = false;
    hearAll();
    Settle();
    // The kick is written at once, while the line with the throw waits for the take-off to finish.
    // Of the other messages only the plain take-off leaves a trace.
    EXPECT_THAT(feed, ElementsAre("起飞", "你被移出座位", "第一颗 6 · 再掷"));
    EXPECT_EQ(board.ShownPlanes(), PlanesAt({{0, {Zone::Track, 15, 0, 10}}}));
}

TEST_F(Playback, EachBoundCardThatGoesIsAnnouncedOnce) {
    const NoticePanel& panel = Object::Create("panel").Add<NoticePanel>();
    const std::vector<SkillCard> kept{
        {1, "免六", 0}, {2, "免六", 1}, {3, "护航", 2}, {4, "防打回", 2}, {5, "防打回", 3}};
    std::vector<SkillCard> full = kept;
    full.insert(full.end(), {{6, "借风", 0}, {7, "再跳", 0}, {8, "追打", -1}});
    // The second round brings the same card ids again, and must add no second notice. 追打 is bound
    // to no piece, so its loss is not announced at all.
    for (int twice = 0; twice < 2; ++twice) {
        board.SetPack(full);
        board.SetPack(kept);
    }
    board.CatchUp(
        Waiting(0, {{2, {Zone::Track, 20, 5, 10}}, {3, {Zone::Track, 22, 7, 10}}, {8, {Zone::Track, 19, 17}}}));

    board.AcceptServerRoll({.face = 2});
    Settle();
    board.AcceptServerMove({.move = {.zone = Zone::Track, .cell = 15, .dice = 2}, .used = "免六"});
    // Plane 8 goes from cell 19 to 22, where plane 3 stands, so it is plane 3's 防打回 that is used
    // up and not the one on plane 2.
    MoveAct shielded = Served(board.ShownPlanes(), 8, 3);
    shielded.used = "防打回";
    board.AcceptServerMove(shielded);
    Settle();

    EXPECT_THAT(panel.notices, ElementsAre("借风、再跳用掉了", "护航结束了", "免六用掉了", "防打回用掉了"));
    // Plane 1 keeps its own 免六 although plane 0 spent one, and plane 2 keeps one of its two cards.
    const std::array left{board.SkillsOn(0, 0), board.SkillsOn(1, 0), board.SkillsOn(2, 0), board.SkillsOn(3, 0)};
    EXPECT_THAT(left, ElementsAre(0, 1, 1, 0));
}

}  // namespace
}  // namespace ludo
