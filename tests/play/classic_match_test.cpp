/*
 * Plays classic matches from prepared openings and checks what the board shows, piece by piece,
 * against what the server holds. Begin sets the opening before the match starts and adds an
 * onlooker that reads the room from the server directly. A test then usually throws, waits for the
 * pick, taps planes where the camera shows them, and follows the playback with WatchMove. The
 * comparison with the server comes after playback, since the board trails the server while a move
 * is being shown.
 */
#include "board/board_parts.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "look/board_view.h"
#include "match/ludo_match.h"
#include "match/rules/ludo_rules.h"
#include "play/room_play.h"
#include "session/current_room.h"
#include "session/sign_in.h"

namespace ludo {
namespace {

using Phase = LudoMatch::Phase;
using Action = PointerEvent::Action;

/// A plane of `seat` that has come so far along the track.
PlaneState Along(int seat, int steps) {
    // The cell is counted from the seat's own start, so the same number of steps gives different
    // cells for different seats.
    return {Zone::Track, CellAhead(LudoRules::Start[seat], steps), steps, FullHp};
}

class ClassicMatch : public RoomPlay {
protected:
    void Begin(const server::Opening& opening) {
        LaunchToHome();
        Server().SetOpening(opening);
        StartPractice();
        onlooker.emplace(Server().Port());
        // With the player's own token the onlooker asks as the player, without touching the game's
        // own requests.
        onlooker->token = SignIn::token;
    }

    /// The match as the server has it now.
    MatchSnapshot Served() {
        return ParseJson<MatchSnapshot>(onlooker->Get(fmt::format("/api/rooms/{}", CurrentRoom::id)).body).value();
    }

    void ExpectBoardAsServed() { EXPECT_THAT(Served().planes, testing::ElementsAreArray(Classic().ShownPlanes())); }

    void AwaitPick() {
        ASSERT_TRUE(game->WaitUntil(5, [] { return Classic().CurrentPhase() == Phase::Pick; }));
    }

    /// Runs `eachFrame` from the start of the next move to its end.
    void WatchMove(const std::function<void()>& eachFrame = [] {}) {
        // Waiting for the start first matters: right after a tap nothing plays yet, and the second
        // wait alone would end at once.
        ASSERT_TRUE(game->WaitUntil(20, [] { return Classic().PlayingBack(); }));
        ASSERT_TRUE(game->WaitUntil(20, [&] {
            eachFrame();
            return !Classic().PlayingBack();
        }));
    }

    void TapPiece(int plane) { game->TapAt(Camera::Main()->WorldToScreen(Piece(plane).Position())); }

    static LudoMatch& Classic() { return *LudoMatch::FirstActive(); }
    // The search starts at the board, so an object of the same name elsewhere in the scene is not
    // picked up.
    static Object& Piece(int plane) { return *Scene::Find(BoardParts::Board)->FindDeep(BoardParts::Piece(plane)); }
    // Size is measured against the last plane, which must therefore not be enlarged itself.
    static float Growth(int plane) { return Piece(plane).LocalScale().x / Piece(PieceCount - 1).LocalScale().x; }

    /// The lit pips of the bar over a piece.
    static int Pips(int plane) {
        // Bars are roots of the scene and not children of their pieces, so a bar is matched by
        // standing within 0.01 of the piece, height ignored. A pip counts as lit when its red or
        // green exceeds 0.3. Without an active bar the result is 0.
        for (Object* bar : Scene::Roots()) {
            const Vec3 apart = ProjectOnPlane(bar->Position() - Piece(plane).Position(), Axis::Up);
            if (bar->Name() != "血条" || !bar->ActiveSelf() || Length(apart) > 0.01f) continue;
            return static_cast<int>(std::ranges::count_if(bar->AllInChildren<Renderer>(), [](const Renderer* pip) {
                return std::max(pip->overrides.color->r, pip->overrides.color->g) > 0.3f;
            }));
        }
        return 0;
    }

    /// Yellow's first plane has a blue and a red one in range, and its second has none.
    const server::Opening twoTargets{.pieces = {{0, Along(Seat::Yellow, 5)},
                                                {1, Along(Seat::Yellow, 25)},
                                                {4, Along(Seat::Blue, 48)},
                                                {8, Along(Seat::Red, 24)}}};
    std::optional<ScriptedPlayer> onlooker;
};

TEST_F(ClassicMatch, EveryStepAgainstBotsIsShownUpToTheWinnersAscent) {
    Begin({});

    // Counts the starts of throws and of moves. A throw followed by a move adds 2, a throw that
    // moves nothing adds 1, and the sum must equal the server's step at the end.
    int shownSteps = 0;
    LudoMatch& board = Classic();
    Planes resting = board.ShownPlanes();
    std::optional<int> roller;
    bool moving = false;
    std::array<Vec3, PieceCount> was;
    std::array<Object*, PieceCount> pieces{};
    for (int plane = 0; plane < PieceCount; ++plane) was[plane] = (pieces[plane] = &Piece(plane))->Position();
    float highest = 0;

    const auto watch = [&] {
        const bool movingNow = board.CurrentPhase() == Phase::Anim && !board.RollingNow();
        shownSteps += (board.RollingNow() && !roller) + (movingNow && !moving);
        if (moving && !movingNow) ExpectBoardAsServed();
        // Planes may change only during a move, so two frames in a row outside one must show the
        // same position.
        if (!moving && !movingNow) EXPECT_EQ(board.ShownPlanes(), resting) << "a jump after step " << shownSteps;
        for (int plane = 0; plane < PieceCount; ++plane) {
            const Vec3 position = pieces[plane]->Position();
            // The exchange stores the new position and hands back the old one. Height is left out,
            // so only a leap across the board counts as too long a stride. Hidden planes are
            // tracked too but not judged.
            const float stride = Length(ProjectOnPlane(position - std::exchange(was[plane], position), Axis::Up));
            if (pieces[plane]->ActiveSelf()) EXPECT_LT(stride, 0.7) << "plane " << plane << " in step " << shownSteps;
            highest = std::max(highest, position.y);
        }
        roller = board.RollingNow();
        moving = movingNow;
        resting = board.ShownPlanes();
    };
    // The hook already in place is copied into step before it is replaced, and it still runs after
    // each watch, so the harness keeps its own work per frame.
    game->beforeFrame = [&, step = game->beforeFrame](double seconds) {
        watch();
        return step(seconds);
    };

    const auto myPick = [&] { return board.CurrentPhase() == Phase::Pick && !board.PlayingBack(); };
    while (board.CurrentPhase() != Phase::Over && !HasFailure()) {
        ASSERT_TRUE(game->WaitUntil(120, [&] { return board.MyRollReady() || board.CurrentPhase() == Phase::Over; }));
        if (board.CurrentPhase() == Phase::Over) break;
        // Starting anew at each of yellow's throws means that the height tested at the end comes
        // from the last stretch of the match, not from an earlier flight.
        highest = 0;
        game->Tap("掷骰按钮");
        WatchMove();
        const MatchSnapshot served = Served();
        // Not every throw leaves a choice; without one the loop goes on to the next throw.
        if (!myPick() || served.turn != Seat::Yellow) continue;

        const LudoMove move = LudoRules::LegalMoves(board.ShownPlanes(), Seat::Yellow, served.dice).at(0);
        // With more than one target the first tap only selects the plane and a second must name
        // the enemy. With one or none the first tap is enough.
        const std::vector<int> targets = LudoRules::ShotTargets(board.ShownPlanes(), move.plane, move);
        TapPiece(move.plane);
        if (targets.size() > 1) TapPiece(targets.back());
        WatchMove();
    }
    game->Frames();
    // The hook refers to locals of this test, so it has to go before they do.
    game->beforeFrame = {};

    EXPECT_EQ(shownSteps, Served().step);
    EXPECT_GT(highest, 10) << "the last plane rose off the board";
    EXPECT_THAT(log.Warnings(), testing::IsEmpty());
}

TEST_F(ClassicMatch, AJumpIntoASeaCrossingSendsThePlaneUnderItHome) {
    Begin({.pieces = {{0, Along(Seat::Yellow, 12)},
                      {12, {Zone::Runway, LudoRules::FlyOverCell, LudoRules::Lap, FullHp}}}});
    const Vec3 under = Piece(12).Position();
    Throw(2);
    AwaitPick();
    TapPiece(0);

    bool overflown = false;
    WatchMove([&] {
        const Vec3 apart = Piece(0).Position() - under;
        // The exchange is reached only when plane 0 is at least 0.8 above plane 12 and within 0.2
        // of it sideways. So overflown is set by the first such frame, and later ones skip the
        // check and the picture.
        if (apart.y < 0.8f || Length(ProjectOnPlane(apart, Axis::Up)) > 0.2f || std::exchange(overflown, true)) return;
        EXPECT_EQ(Piece(12).Position(), under);
        Snap("sea-crossing");
    });
    EXPECT_TRUE(overflown);
    EXPECT_EQ(Classic().ShownPlanes()[0].cell, LudoRules::SeaTo[Seat::Yellow]);
    // Plane 13 is not in the opening, so it marks where that seat's planes are parked.
    EXPECT_LT(Length(Piece(12).Position() - Piece(13).Position()), 1) << "it is parked with the others";
    ExpectBoardAsServed();
}

TEST_F(ClassicMatch, TheChosenOfTwoTargetsTakesAPelletForEachPip) {
    Begin(twoTargets);
    Throw(3);
    game->Wait(1.6);
    Snap("throw");
    AwaitPick();
    TapPiece(0);
    game->Wait(1);
    Snap("two-targets");
    // Selecting a plane enlarges it to 1.25 and both enemies in its range to 1.35.
    EXPECT_NEAR(Growth(0), 1.25, 1e-3);
    EXPECT_NEAR(Growth(4), 1.35, 1e-3);
    EXPECT_NEAR(Growth(8), 1.35, 1e-3);

    TapPiece(8);
    int pellets = 0;
    Ref<Object> flying;
    std::vector<int> bar;
    WatchMove([&] {
        // Remembering the pellet last seen keeps one that flies for several frames from being
        // counted again.
        if (Object* pellet = Scene::Find("子弹"); pellet && pellet != flying.Get()) {
            flying = pellet;
            if (++pellets == 3) Snap("pellets");
        }
        // Only changes are recorded, so the list reads 10, 9, 8, 7 however many frames lie between
        // the hits.
        if (bar.empty() || bar.back() != Pips(8)) bar.push_back(Pips(8));
    });
    EXPECT_EQ(pellets, 3);
    EXPECT_THAT(bar, testing::ElementsAre(10, 9, 8, 7));
    EXPECT_EQ(Pips(4), FullHp);
    ExpectBoardAsServed();
}

TEST_F(ClassicMatch, TimingOutWhileChoosingATargetLeavesTheNextPickWorking) {
    Begin(twoTargets);
    Throw(2);
    AwaitPick();
    TapPiece(0);
    ASSERT_GT(Growth(8), 1.3);
    Server().QueueDice({1, 1, 1});
    // Nothing more is tapped, so the move seen here is one made without the player's choice of a
    // target.
    WatchMove();
    EXPECT_NEAR(Growth(8), 1, 1e-3);

    Throw(2);
    AwaitPick();
    // The taps on 4 and 8 must leave this number unchanged. Plane 1 has no enemy in range, so one
    // tap then plays it.
    const int step = Served().step;
    for (const int enemy : {4, 8}) TapPiece(enemy);
    game->Wait(1);
    EXPECT_EQ(Served().step, step) << "a tap on an old target picks nothing";
    TapPiece(1);
    WatchMove();
    EXPECT_EQ(Served().lastMove.value().move.plane, 1);
}

TEST_F(ClassicMatch, TheBoardStaysFramedAndTakesTapsAfterFoldingOrbitingZoomingAndResizing) {
    Begin(twoTargets);
    // The board's centre must lie in the middle of the part of the view given to the board, and
    // each plane must be inside that part, whose width changes with the fold.
    const auto expectCentred = [] {
        EXPECT_NEAR(Camera::Main()->WorldToViewport({0, 0.22f, 0}).x, BoardView::Width() / 2, 1e-3);
        for (int plane = 0; plane < PieceCount; ++plane) {
            const Vec3 seen = Camera::Main()->WorldToViewport(Piece(plane).Position());
            EXPECT_TRUE((Rect{0, 0, BoardView::Width(), 1}.Contains(Vec2{seen}))) << "plane " << plane;
        }
    };
    expectCentred();
    game->Tap("收");
    EXPECT_TRUE(BoardView::SideFolded());
    expectCentred();

    // Two fingers slide sideways and close a little, and the one that stays behind on the roll button does not tap it.
    const Vec3 eye = Camera::Main()->Owner().Position();
    // The fingers start 300 and 800 left of the button and end at 0 and 400. Their middle moves
    // 350 to the right, which orbits, and their gap shrinks from 500 to 400, which moves the
    // camera away.
    const Vec2 button = game->Aim("掷骰按钮");
    game->Touch(Action::Down, 0, button - Vec2{300, 0});
    game->Touch(Action::Down, 1, button - Vec2{800, 0});
    Input::Post(PointerEvent{Action::Move, 1, button - Vec2{400, 0}});
    game->Touch(Action::Move, 0, button);
    game->Touch(Action::Up, 1, button - Vec2{400, 0});
    game->Touch(Action::Up, 0, button);
    EXPECT_TRUE(Classic().MyRollReady());
    EXPECT_GT(Angle(Camera::Main()->Owner().Position(), eye), 30);
    EXPECT_GT(Length(Camera::Main()->Owner().Position()), Length(eye));
    expectCentred();
    Snap("orbited");

    game->Tap("开");
    for (const Vec2i& size : {Vec2i{2400, 1080}, Vec2i{1024, 768}}) {
        game->Resize(size.x, size.y);
        expectCentred();
        Snap(fmt::format("orbited-{}", size.x));
    }
    // The tap goes to where the turned and resized view shows plane 1, so its advance from 25 to
    // 27 proves that taps still find their plane.
    Throw(2);
    AwaitPick();
    TapPiece(1);
    WatchMove();
    EXPECT_EQ(Classic().ShownPlanes()[1], Along(Seat::Yellow, 27));
}

TEST_F(ClassicMatch, RejoiningDuringThePickShowsTheLegalPlanesBobbing) {
    Begin(twoTargets);
    Throw(2);
    AwaitPick();
    game->Tap("设置");
    game->Tap("返回房间");
    game->WaitFor("进入棋局");
    game->Tap("进入棋局");
    AwaitBoard();

    // Heights are taken twice, 0.3 seconds apart. Planes 0 and 1 are on the track and must have
    // moved; 2 and 3 are not in the opening and must keep exactly the same height.
    std::array<float, PiecesPerSeat> before{};
    for (int plane = 0; plane < PiecesPerSeat; ++plane) before[plane] = Piece(plane).Position().y;
    game->Wait(0.3);
    for (int plane = 0; plane < PiecesPerSeat; ++plane) {
        EXPECT_EQ(Piece(plane).Position().y != before[plane], plane < 2) << "plane " << plane;
    }
    TapPiece(1);
    WatchMove();
    EXPECT_EQ(Classic().ShownPlanes()[1], Along(Seat::Yellow, 27));
}

}  // namespace
}  // namespace ludo
