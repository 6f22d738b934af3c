/*
 * Plays the India board through taps against a server whose opening and dice are set beforehand,
 * and checks what is shown against what the server holds. A test usually calls Start with an
 * opening, Roll with the coming faces and, where several pieces could move, Choose; it then waits
 * for a status line and calls ExpectInStep before it reads Table(). That order matters, because
 * moves are animated and the table is only settled once it is no longer busy. Other tests leave
 * the board by its menus and check that the classic scene comes back as it was.
 */
#include "board/effects/ludo_die.h"
#include "board/effects/ludo_flight_fx.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "india/india_board.h"
#include "india/india_probe.h"
#include "india/india_records.h"
#include "india/status_line.h"
#include "match/ludo_match.h"
#include "play/room_play.h"
#include "session/sign_in.h"

namespace ludo {
namespace {

using namespace IndiaProbe;

// The third value is the way walked so far, so a finished piece has the whole loop behind it.
constexpr PlaneState Finished{Zone::Home, 0, IndiaRules::Loop};

/// The viewer is yellow, with the pieces 0 to 3, against three bots. Blue moves next, and has 4 to 7.
class IndiaPlayTest : public RoomPlay {
protected:
    /// A piece on the loop.
    static std::pair<const int, PlaneState> On(int piece, int cell, int hp = FullHp) {
        // The way walked is derived from the seat's start cell, so that it cannot disagree with
        // the cell the piece stands on.
        return {piece, {Zone::Track, cell, CellsBetween(IndiaRules::Start[SeatOf(piece)], cell), hp}};
    }

    void Start(server::Opening opening = {}) {
        // A test may have launched the game already, to record the scene before the first visit;
        // that game is kept.
        if (!game) LaunchToHome();
        opening.turn = opening.turn.value_or(Seat::Yellow);
        // The opening has to be set before the practice match is made from it.
        Server().SetOpening(opening);
        StartPractice(Board::India);
        game->frameSeconds = 1.0 / 30;
    }

    // Faces after the first go to the throws that follow, whoever makes them: {2, 6} gives the
    // viewer a 2 and then blue a 6. A failed ASSERT leaves only this helper, not the test that
    // called it.
    void Roll(std::vector<int> faces) {
        ASSERT_TRUE(game->WaitUntil(60, MayThrow));
        Server().QueueDice(faces);
        game->Tap("掷骰按钮");
    }

    void Choose(int piece) {
        ASSERT_TRUE(game->WaitUntil(5, MayPick));
        game->TapAt(OnScreen(piece));
    }

    /// Once the board is at rest, it shows just what the server holds.
    void ExpectInStep() {
        ASSERT_TRUE(game->WaitUntil(20, [] { return !Table().Busy(); }));
        game->Frames();
        const std::string request = fmt::format("/api/matches/{}", Server().LatestMatch());
        // Asked over a separate connection with the viewer's token, so the answer owes nothing to
        // what the board has received.
        const ServerReply reply =
            Connection{Server().Port()}.Send("GET", request, fmt::format("X-Player-Token: {}\r\n", SignIn::token));
        const auto snapshot = reply.Json().As<IndiaServerMatch>();
        ASSERT_EQ(Table().pieces, snapshot.Position());
        for (int piece = 0; piece < PieceCount; ++piece) {
            EXPECT_EQ(Hp(piece), snapshot.Hp()[piece]) << piece;
            if (Table().pieces[piece].zone == IndiaZone::Home) continue;
            EXPECT_EQ(Elephant(piece).Position(), RestingPose(Table().pieces, piece).position) << piece;
        }
    }

    /// Waits until the status line says so, and tells whether a missile flew meanwhile.
    bool MissileBefore(std::string_view text) {
        bool flew = false;
        EXPECT_TRUE(game->WaitUntil(20, [&] {
            // Looked for on each poll and remembered, because the missile may be gone by the time
            // the text appears.
            flew = flew || Scene::Find("导弹");
            return Robot::Shows(text);
        })) << text;
        return flew;
    }
};

TEST_F(IndiaPlayTest, EachThrowIsShownOnceAndEveryMoveIsWalked) {
    Start({.pieces = {On(0, 30), On(4, 2), On(8, 44), On(12, 15)}});
    Snap("india-board");
    EXPECT_TRUE(Robot::Shows("你 掷骰子"));
    game->Wait(3);
    SoundSystem& sound = game->GetEngine().Sound();
    sound.StartCapture();
    game->Wait(1);
    EXPECT_THAT(sound.StopCapture(), testing::Contains(testing::Gt(0.01f))) << "no music";

    // Five throws make one round of four seats: yellow 3, blue 6 and, for the six, again 2, then
    // green 5 and red 4. No piece lands on another, so no capture adds a throw.
    const std::vector<int> faces{3, 6, 2, 5, 4};
    Roll(faces);

    std::vector<int> shown;
    std::array<Vec3, PieceCount> was;
    for (int piece = 0; piece < PieceCount; ++piece) was[piece] = Elephant(piece).Position();
    bool popup = false;
    ASSERT_TRUE(game->WaitUntil(60, [&] {
        // Adds a face only on the poll where the popup appears: exchange returns the former state,
        // while popup already holds the new one. A popup that stays up is thus counted once.
        if (!std::exchange(popup, Scene::Find("点数") != nullptr) && popup)
            shown.push_back(LudoDie::FirstActive()->Face());
        for (int piece = 0; piece < PieceCount; ++piece) {
            const Vec3 now = Elephant(piece).Position();
            // Less than one cell between two polls means that the piece walked; a jump to its
            // target would exceed this.
            EXPECT_LT(Length(now - std::exchange(was[piece], now)), IndiaBoard::Pitch) << piece;
        }
        return MayThrow();
    }));
    EXPECT_EQ(shown, faces);
    ExpectInStep();
}

TEST_F(IndiaPlayTest, ACaptureThrowsAgainAndAWallStopsTheWay) {
    // Piece 0 goes from 28 to 31 and captures piece 4. Piece 1 would have to pass the two pieces
    // on 40 to get from 38 to 41, so it is blocked and piece 0 moves without being chosen.
    Start({.pieces = {On(0, 28), On(4, 31), On(8, 40), On(9, 40), On(1, 38)}});
    Roll({3});
    EXPECT_TRUE(game->WaitUntil(6, [] { return Scene::Find("导弹") != nullptr; }));
    game->Wait(0.2);
    Snap("india-capture");
    game->WaitFor("你 吃子，再掷一次");
    EXPECT_EQ(Table().pieces[0].cell, 31);
    EXPECT_EQ(Table().pieces[4].zone, IndiaZone::Hangar);
    ExpectInStep();
}

TEST_F(IndiaPlayTest, TheViewerChoosesATargetOrAnotherPieceInstead) {
    Start({.pieces = {On(0, 28), On(1, 27), On(4, 33, 2), On(8, 36, 3)}});
    Roll({3});
    Choose(1);
    game->WaitFor("点要打的那一枚");
    game->TapAt(OnScreen(1));
    // The move is only held while a target is awaited. Tapping the same piece changes nothing, and
    // tapping another one moves the wait to that piece.
    ASSERT_TRUE(Table().shotWait && Table().shotWait->move.piece == 1 && !Table().Busy());
    game->TapAt(OnScreen(0));
    ASSERT_TRUE(Table().shotWait && Table().shotWait->move.piece == 0 && !Table().Busy());
    Snap("india-choice");

    game->TapAt(OnScreen(8));
    EXPECT_TRUE(game->WaitUntil(4, [] { return Scene::Find("火球") != nullptr; }));
    game->Wait(0.55);
    EXPECT_GT(LudoFlightFx::LiveCount(), 0);
    Snap("india-gun");
    // A shot takes as many points as were thrown, so 3 brings piece 8 from 3 to none. Unlike a
    // capture, it flies no missile.
    EXPECT_FALSE(MissileBefore("血光了，打回基地"));
    ExpectInStep();
    // The choice given up must leave no trace: piece 1 is still where it began.
    EXPECT_EQ(Table().pieces[1].cell, 27);
    EXPECT_EQ(Table().pieces[8].zone, IndiaZone::Hangar);
    EXPECT_EQ(Hp(4), 2);
}

/// How brightly the dock of that piece glows now.
float DockGlow(int piece) {
    const Vec3 spot = IndiaBoard::Place(IndiaZone::Hangar, SeatOf(piece), 0, piece);
    const Renderer* nearest = nullptr;
    float nearestDistance = 1e9f;
    Scene::Find("印度棋盘")->Walk([&](const Object& each) {
        const Vec3 offset = each.Position() - spot;
        // Height is left out, since a ring need not lie at the height of the place asked for.
        const float distance = Length(Vec2{offset.x, offset.z});
        if (each.Name() != "圆位圈" || distance >= nearestDistance) return;
        nearestDistance = distance;
        nearest = each.Get<Renderer>();
    });
    // A ring without an emission of its own counts as dark, with a sum of 0.
    const Color glow = nearest->overrides.emission.value_or(Color::Black);
    return glow.r + glow.g + glow.b;
}

TEST_F(IndiaPlayTest, AHitStaysUpUntilReadAndABotsChoiceLightsItsDocks) {
    Start({.pieces = {On(0, 28), On(8, 31)}});
    Roll({2, 6});
    const std::string_view hit = "子弹打了 2 格，还剩 8 格";
    ASSERT_TRUE(game->WaitUntil(10, [&] { return Robot::Shows(hit); }));
    const double shown = Clock::RealNow();
    ASSERT_TRUE(game->WaitUntil(10, [&] { return !Robot::Shows(hit); }));
    // The text is looked for once a frame, so the time measured may fall short by up to one frame.
    EXPECT_GE(Clock::RealNow() - shown, StatusLine::ReadSeconds - game->frameSeconds);

    game->WaitFor("机器人蓝 掷了 6，自己选一枚");
    ASSERT_EQ(Table().seat, Seat::Blue);
    Snap("india-bot-choosing");
    for (int piece = 0; piece < PieceCount; ++piece) {
        const bool left = Table().pieces[piece].zone != IndiaZone::Hangar;
        // The docks of pieces that have left glow, and so do all of blue's while blue chooses with
        // its 6; the docks of other seats' waiting pieces stay dark.
        EXPECT_EQ(DockGlow(piece) > 0, left || SeatOf(piece) == Seat::Blue) << piece;
    }
    ExpectInStep();
}

TEST_F(IndiaPlayTest, ABotsGunKillIsNoCaptureAndAFriendIsHealed) {
    // From 28 the 2 brings piece 0 to 30, and its friend on 33 gains 2 points: 4 + 2 = 6. Then
    // blue's 3 is more than the single point piece 2 has left.
    Start({.pieces = {On(0, 28), On(1, 33, 4), On(2, 9, 1), On(4, 2)}});
    Roll({2, 3});
    Choose(0);
    game->WaitFor("补了 2 格血");
    game->Wait(0.2);
    Snap("india-heal");
    EXPECT_EQ(Hp(1), 6);

    EXPECT_FALSE(MissileBefore("血光了，打回基地"));
    ExpectInStep();
    EXPECT_EQ(Table().pieces[2].zone, IndiaZone::Hangar);
}

TEST_F(IndiaPlayTest, AFreeLeaveIsOffered) {
    // The card is on piece 2, so only that piece can leave on a 2. It goes without being chosen,
    // and the card is used up.
    Start({.cards = {{Seat::Yellow, "免六", 2}}});
    Snap("india-card");
    Roll({2});
    game->WaitFor("你 走到了");
    game->Wait(1);
    ExpectInStep();
    EXPECT_EQ(Table().pieces[2].zone, IndiaZone::Track);
    EXPECT_THAT(Table().minePack, testing::IsEmpty());
}

TEST_F(IndiaPlayTest, ACounterSendsTheCapturerHome) {
    Start({.pieces = {On(0, 28), On(4, 31)}, .cards = {{Seat::Blue, "反打", 4}}});
    Roll({3});
    game->WaitFor("反打，自己回了基地");
    ExpectInStep();
    EXPECT_EQ(Table().pieces[0].zone, IndiaZone::Hangar);
    EXPECT_EQ(Table().pieces[4].cell, 31);
}

TEST_F(IndiaPlayTest, AChaseAndAJumpFollowACapture) {
    // Piece 0 takes piece 4 on 27 + 2 = 29, chases on to 33 and jumps to 37, where it takes piece
    // 8. Each capture flies a missile of its own, hence the two checks.
    Start(
        {.pieces = {On(0, 27), On(4, 29), On(8, 37)}, .cards = {{Seat::Yellow, "再跳", 0}, {Seat::Yellow, "追打", 0}}});
    Roll({2});
    EXPECT_TRUE(MissileBefore("追打，再走 4 格"));
    game->WaitFor("再跳，再走 4 格");
    EXPECT_TRUE(MissileBefore("吃子，再掷一次"));
    ExpectInStep();
    EXPECT_EQ(Table().pieces[0].cell, 37);
}

TEST_F(IndiaPlayTest, AWholeMatchIsPlayedThroughTapsToTheResults) {
    Start();
    game->frameSeconds = 0.05;
    int throws = 0;
    int picks = 0;
    int aims = 0;
    // HasFailure ends the match early, since a failed EXPECT does not stop the loop by itself.
    while (!Table().won && !HasFailure()) {
        ASSERT_TRUE(game->WaitUntil(120, [] { return MayThrow() || MayPick() || Table().shotWait || Table().won; }))
            << "the board stopped after " << throws << " throws";
        if (Table().won) break;
        if (Table().shotWait) {
            game->TapAt(OnScreen(Table().shotWait->targets.front()));
            ++aims;
        } else if (MayPick()) {
            // A tap on any piece that lights up moves it, even where it stands among others.
            const PieceSet choices = Table().Choices();
            // A tap has worked once the pick is over, a target is asked for or the choices differ;
            // until then the next lit piece is tried.
            const auto unmoved = [&] { return MayPick() && !Table().shotWait && Table().Choices() == choices; };
            for (int piece = 0; piece < PieceCount && unmoved(); ++piece)
                if (choices[piece]) game->TapAt(OnScreen(piece));
            ASSERT_FALSE(unmoved()) << "no lit piece took a tap";
            ++picks;
        } else {
            game->Tap("掷骰按钮");
            ++throws;
        }
        game->Frames();
    }
    EXPECT_GT(picks, 10);
    EXPECT_TRUE(Table().won);
    game->WaitFor("这局结束了", 30);
    Snap("india-played-out");
    game->Tap("设置");
    game->Tap("返回房间");
    game->WaitFor("返回大厅");
    EXPECT_THAT(log.Warnings(), testing::IsEmpty()) << throws << " throws, " << picks << " picks, " << aims << " aims";
}

TEST_F(IndiaPlayTest, AnIdlePlayerStaysOnTheBoardAndAutoModeFinishesTheMatch) {
    Start({.pieces = {{0, Finished}, {1, Finished}, {2, Finished}, On(3, 10)}});
    game->frameSeconds = 0.1;
    // Nobody taps for 70 s. The match must go on by moving the viewer's piece from 10, without
    // taking the viewer off the board.
    game->Wait(70);
    ASSERT_TRUE(IndiaHotseat::Current());
    EXPECT_NE(Table().pieces[3].cell, 10);

    game->Tap("自动");
    ASSERT_TRUE(game->WaitUntil(900, [] { return Table().won; }));
    game->WaitFor("四枚进了中心  这局结束了");
    Snap("india-over");
    game->Tap("设置");
    game->Tap("返回房间");
    game->WaitFor("返回大厅");
}

TEST_F(IndiaPlayTest, TheAccountWorksInTheMiddleOfAThrow) {
    Start();
    const Environment night = Environment::Current();
    Roll({6});
    game->Tap("我的");
    game->Wait(0.3);
    Snap("india-profile");
    game->Tap("返回");

    game->Tap("设置");
    game->Tap("退出");
    game->WaitFor("登录");
    game->Wait(3);
    Snap("india-signed-out");
    EXPECT_FALSE(SignIn::signedIn);
    EXPECT_FALSE(IndiaHotseat::Current());
    EXPECT_TRUE(Scene::Find("LudoBoard"));
    EXPECT_NE(Environment::Current(), night);
}

/// All that the India board borrows or hides.
std::string DescribeStage() {
    // A fixed point of the world is projected, so a camera that was moved, turned or zoomed shows
    // up as other screen coordinates.
    const Vec3 corner = Camera::Main()->WorldToScreen({3, 0, 3});
    std::string text = fmt::format("corner at {:.1f} {:.1f}, classic {}", corner.x, corner.y,
                                   LudoMatch::FirstActive()->ActiveAndEnabled());
    for (const Object* root : Scene::Roots()) {
        // The sparks are made when they are first needed.
        if (root->Name().starts_with("飞行")) continue;
        text += fmt::format("\n{} {}", root->Name(), root->ActiveSelf());
        if (const auto* light = root->Get<Light>())
            text += fmt::format(" {} {:.3f}", light->intensity, root->Forward().x);
    }
    return text;
}

TEST_F(IndiaPlayTest, TheClassicSceneIsUnchangedAndPlayableAfterThreeVisits) {
    LaunchToHome();
    // Recorded before the first visit, as this is what each return is compared with.
    const std::string stage = DescribeStage();
    const Environment sky = Environment::Current();

    // Piece 3 is one step from the centre. The first two visits leave the match unfinished and
    // come back to it; on the third a 1 ends it.
    Start({.pieces = {{0, Finished}, {1, Finished}, {2, Finished}, {3, {Zone::Runway, 4, IndiaRules::Loop}}}});
    for (int visit = 1; visit <= 3; ++visit) {
        if (visit == 3) {
            Roll({1});
            game->WaitFor("这局结束了");
        }
        game->Wait(1);
        game->Tap("设置");
        game->Tap("返回房间");
        game->WaitFor("返回大厅");
        EXPECT_EQ(DescribeStage(), stage);
        EXPECT_EQ(Environment::Current(), sky);
        if (visit == 3) break;
        game->Tap("进入棋局");
        AwaitBoard();
    }

    game->Wait(1);
    Snap("india-results");
    game->Tap("返回大厅");
    game->WaitFor("返回选游戏");
    game->Tap("返回选游戏");
    // An empty opening replaces the India one, so that the classic match begins with its planes
    // waiting for a 6.
    Server().SetOpening({});
    StartPractice();
    Throw(6);
    Pick(0);
    EXPECT_TRUE(game->WaitUntil(5, [] { return LudoMatch::FirstActive()->ShownPlanes()[0].zone == Zone::Track; }));
    Snap("india-then-classic");
}

}  // namespace
}  // namespace ludo
