/*
 * Drives the India board the way a player would, with a robot that taps the screen and waits for
 * status texts, while the board's state is read through IndiaProbe. The die is a callback in the
 * setup, so a test decides the faces by filling a queue or by putting a seeded random die in its
 * place before Open. Throw and Pick wait until the viewer may act, so they have to alternate with
 * the turn. The last test checks the camera's limits without a board.
 */
#include <deque>

#include "engine/core/random.h"
#include "india/india_camera.h"
#include "india/india_test.h"
#include "look/board_view.h"

namespace ludo {
namespace {

using namespace IndiaProbe;
using enum PointerEvent::Action;

/// Red, the viewer, has the pieces 8 to 11 and starts on cell 39. Throws that were not scripted show a 1.
class LocalIndiaTest : public IndiaTest {
protected:
    LocalIndiaTest() {
        setup.localDie = [this] {
            const int face = faces.empty() ? 1 : faces.front();
            if (!faces.empty()) faces.pop_front();
            return face;
        };
    }
    // The folded side is static state that would outlive the board, and one test folds it.
    ~LocalIndiaTest() override { BoardView::SetSideFolded(false); }

    // Puts the face at the front, ahead of whatever is still queued. A failed ASSERT leaves just
    // this helper; the test body runs on.
    void Throw(int face) {
        ASSERT_TRUE(robot.WaitUntil(60, MayThrow));
        faces.push_front(face);
        robot.Tap("掷骰按钮");
        ASSERT_TRUE(Table().rolling);
    }

    void Pick(int piece) {
        ASSERT_TRUE(robot.WaitUntil(5, MayPick));
        robot.TapAt(OnScreen(piece));
        ASSERT_TRUE(Table().walking);
    }

    std::deque<int> faces;
};

TEST_F(LocalIndiaTest, SixesThrowAgainUntilTheThirdVoidsTheTurn) {
    Open();
    Throw(6);
    robot.WaitFor("你 掷了 6，点一枚棋子");
    // Piece 0 is not among red's 8 to 11, so the tap must start no walk.
    robot.TapAt(OnScreen(0));
    EXPECT_FALSE(Table().walking);
    Pick(9);
    robot.WaitFor("再掷一次");
    Throw(6);
    Pick(9);
    ASSERT_TRUE(robot.WaitUntil(5, MayThrow));
    // The first six brought piece 9 out to cell 39 and the second walked it on: 39 + 6 = 45.
    EXPECT_EQ(Table().pieces[9].cell, 45);

    Throw(6);
    robot.WaitFor("连续三个 6，这一轮作废  机器人绿 掷骰子");
    // The third six takes back the whole turn, so piece 9 is no longer on 45 but where the match
    // began.
    EXPECT_EQ(Table().pieces, IndiaRules::NewMatch());
    robot.WaitFor("机器人绿 掷了 1，没有可走的子");
}

TEST_F(LocalIndiaTest, AnIdleViewerIsThrownAndPickedForAfterFifteenSeconds) {
    // Queued before opening, because nobody calls Throw here and the default 1 would leave no
    // piece to pick.
    faces = {6};
    Open();
    robot.Wait(14.5);
    EXPECT_TRUE(MayThrow());
    ASSERT_TRUE(robot.WaitUntil(3, MayPick));
    // The pick has its own fifteen seconds, counted afresh after the automatic throw.
    robot.Wait(14.5);
    EXPECT_TRUE(MayPick());
    EXPECT_TRUE(robot.WaitUntil(2, [] { return Table().pieces[8].zone == IndiaZone::Track; }));
}

TEST_F(LocalIndiaTest, APracticeCardIsBoundPlayedAndSpent) {
    setup.pack = {{1, "免六"}, {2, "再跳"}};
    Open();
    SkillBoard& board = *SkillBoard::InPlay();
    // Pieces are counted from 0 within the seat: 4 is out of range, while 2 is the third piece,
    // number 10 on the board.
    EXPECT_EQ(board.GivePracticeSkill(1, 4), "无法指定");
    EXPECT_EQ(board.GivePracticeSkill(1, 2), "免六 给了第 3 枚");
    board.GivePracticeSkill(2, 2);
    EXPECT_EQ(board.SkillsOn(2, 1), 1);

    Throw(3);
    robot.WaitFor("再跳，再走 4 格");
    robot.WaitFor("你 走到了");
    // No six was thrown, yet piece 10 came out to 39 and went 4 further, to 43.
    EXPECT_EQ(Table().pieces[10].cell, 43);
    board.SetPack(setup.pack);
    EXPECT_THAT(Table().minePack, testing::IsEmpty());
}

TEST_F(LocalIndiaTest, TheViewerChoosesAmongSeveralTargets) {
    // The generator lives inside the callback, so the fixed seed gives the same run of faces 1 to
    // 6 each time.
    setup.localDie = [dice = Random{3}]() mutable { return 1 + dice.Below(6); };
    Open();
    robot.frameSeconds = Clock::LongestFrame;
    ASSERT_TRUE(robot.WaitUntil(9000, [] { return Table().shotWait.has_value(); }));
    robot.WaitFor("点要打的那一枚");
    const ShotChoice choice = *Table().shotWait;
    // The comparison serves as an index: if the first target is the automatic one it yields 1 and
    // takes the second, otherwise 0 and the first. The tap thus never agrees with what would have
    // been shot anyway.
    const int target = choice.targets[choice.targets[0] == choice.autoTarget];
    const int hp = Hp(target), otherHp = Hp(choice.autoTarget);

    robot.Tap("掷骰按钮");
    EXPECT_FALSE(Table().Busy());
    robot.TapAt(OnScreen(target));
    robot.WaitFor("你 打完了");
    // Checks for a change and not a drop, since Healed is among the outcomes of a shot.
    EXPECT_NE(Hp(target), hp);
    EXPECT_EQ(Hp(choice.autoTarget), otherHp);
}

TEST_F(LocalIndiaTest, AutoModePlaysAMatchToAWinner) {
    setup.localDie = [dice = Random{3}]() mutable { return 1 + dice.Below(6); };
    Open();
    robot.Tap("自动");
    robot.frameSeconds = Clock::LongestFrame;
    ASSERT_TRUE(robot.WaitUntil(30000, [] { return Table().won; }));

    EXPECT_TRUE(Robot::Shows("四枚进了中心"));
    EXPECT_EQ(Table().Progress()[Table().seat], 240);
    for (const int piece : PiecesOf(Table().seat)) EXPECT_FALSE(Elephant(piece).ActiveSelf());
    const IndiaPosition last = Table().pieces;
    // Longer than the fifteen idle seconds, so an automatic throw would show if the match went on.
    robot.Wait(20);
    EXPECT_EQ(Table().pieces, last);
    Snapshot(robot, "india-won");
}

TEST_F(LocalIndiaTest, TapsStillHitAfterOrbitZoomFoldAndResize) {
    Open();
    const Vec3 eye = Camera::Main()->Owner().Position();
    robot.Drag({300, 300}, {500, 350});
    EXPECT_EQ(Camera::Main()->Owner().Position(), eye);

    robot.Touch(Down, Pointer::MouseId, {300, 300});
    robot.Touch(Move, Pointer::MouseId, {620, 380});
    robot.Touch(Up, Pointer::MouseId, {620, 380});
    Input::Post(WheelEvent{{0, 1}});
    robot.Frames();
    EXPECT_GT(Length(Camera::Main()->Owner().Position() - eye), 10);
    robot.Tap("收");
    robot.Resize(1560, 720);
    // The middle of the board stays within 5% of the middle of the width, although the side is
    // folded and the window has a new shape.
    EXPECT_NEAR(Camera::Main()->WorldToViewport({0, 0.55f, 0}).x, 0.5f, 0.05f);

    Throw(6);
    Pick(11);
    Snapshot(robot, "india-orbited");
    EXPECT_TRUE(robot.WaitUntil(2, [] { return Table().pieces[11].zone == IndiaZone::Track; }));
}

TEST_F(LocalIndiaTest, APinchZoomsAndItsLastFingerIsNoTap) {
    Open();
    const auto distance = [] { return Length(Camera::Main()->Owner().Position() - Vec3{0, 0.55f, 0}); };
    const float before = distance();
    const Vec2 button = robot.Aim("掷骰按钮");
    // The fingers go from 200 to 300 apart, so the eye comes closer by 200 / 300. The first one
    // rests on the roll button throughout, and lifting it last must not throw.
    robot.Touch(Down, 0, button);
    robot.Touch(Down, 1, button - Vec2{200, 0});
    robot.Touch(Move, 1, button - Vec2{300, 0});
    robot.Touch(Up, 1, button - Vec2{300, 0});
    robot.Touch(Up, 0, button);

    EXPECT_NEAR(distance() / before, 2 / 3.f, 1e-3f);
    EXPECT_TRUE(MayThrow());
}

TEST(IndiaOrbitTest, TheEyeStaysAboveTheBoardAndOnItsOwnSide) {
    // Starts from a very near eye and from pitches straight up and down, which Limit has to bring
    // back.
    for (const float distance : {0.1f, 1.f, 5.f}) {
        for (const float pitch : {-90.f, 90.f}) {
            IndiaOrbit orbit{.pitch = pitch, .distance = distance};
            orbit.Limit();
            EXPECT_GT(std::abs(orbit.pitch), 25);
            EXPECT_GE(orbit.OrbitPos().y, 3.2f);
            EXPECT_LT(orbit.OrbitPos().z, 0);
        }
    }
}

}  // namespace
}  // namespace ludo
