/*
 * Works the match with taps, mouse drags and the wheel, and checks which requests reach the
 * server's side and where the camera ends up. CatchUp puts the board straight into a state, while
 * NoteServer brings in a newer snapshot as a poll would. The fixture's callbacks collect rolls and
 * picks, so a test taps and then reads those lists. Taps on pieces are aimed through the current
 * camera, so a position has to be worked out again after the view has moved.
 */
#include "match/golden_button.h"
#include "match/match_test.h"

namespace ludo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Action = PointerEvent::Action;

class BoardInput : public MatchTest {
protected:
    // The whole distance is covered in a single move event, so the length of the drag alone
    // decides whether it is a tap or an orbit.
    void MouseDrag(Vec2 from, Vec2 by) {
        robot.Touch(Action::Down, Pointer::MouseId, from);
        robot.Touch(Action::Move, Pointer::MouseId, from + by);
        robot.Touch(Action::Up, Pointer::MouseId, from + by);
    }

    Vec3 Eye() const { return camera.Owner().Position(); }

    /// Planes 0 and 1 may move, and plane 0 has planes 4 and 8 in range.
    const Spots twoTargets{{0, {Zone::Track, 20, 5, 10}},
                           {1, {Zone::Track, 40, 25, 10}},
                           {4, {Zone::Track, 24, 48, 10}},
                           {8, {Zone::Track, 26, 24, 10}}};
};

TEST_F(BoardInput, TheRollButtonAsksOnceAndOutOfTurnLeavesItToTheServer) {
    board.CatchUp(Waiting(Seat::Yellow));
    const Vec2 button = robot.Aim("掷骰按钮");
    robot.TapAt(button);
    // The first request has not been answered yet, so the second tap asks for nothing.
    robot.TapAt(button);
    EXPECT_EQ(rolls, 1);
    board.NoteServer(Waiting(Seat::Yellow, {}, 3));
    robot.TapAt(button);
    EXPECT_EQ(rolls, 1) << "the viewer's own pick after the viewer's own throw";

    // Out of turn each tap is passed on, which brings the count from 1 to 3; the server decides
    // what becomes of it.
    board.NoteServer(Waiting(Seat::Blue));
    robot.TapAt(button);
    robot.TapAt(button);
    EXPECT_EQ(rolls, 3);

    board.NoteServer(Waiting(Seat::Yellow));
    // It is the viewer's turn again, so only the hiding keeps this tap from asking.
    board.SetRollHidden(true);
    robot.TapAt(button);
    EXPECT_EQ(rolls, 3);
}

TEST_F(BoardInput, ATapPicksThePlaneAndItsTarget) {
    const auto picked = [&](const MatchSnapshot& snapshot, std::initializer_list<int> taps) {
        board.CatchUp(snapshot);
        for (const int plane : taps) TapPiece(plane);
        // Takes the picks and leaves the list empty, so that each case starts afresh.
        return std::exchange(picks, {});
    };
    Spots oneTarget = twoTargets;
    oneTarget.erase(8);

    // Plane 1 has nothing in range and is sent at the first tap, with -1 for no shot. The second
    // tap finds the pick already made.
    EXPECT_THAT(picked(Waiting(0, twoTargets, 2), {1, 1}), ElementsAre(Pair(1, -1)));
    // With a single target there is nothing to choose, so one tap sends both plane and shot.
    EXPECT_THAT(picked(Waiting(0, oneTarget, 2), {0}), ElementsAre(Pair(0, 4)));
    // The first tap on 8 comes before a plane is chosen and does nothing, and 12 is not in range.
    // Only 0 and the second 8 count.
    EXPECT_THAT(picked(Waiting(0, twoTargets, 2), {8, 0, 12, 8}), ElementsAre(Pair(0, 8)));
    EXPECT_THAT(picked(Waiting(0, twoTargets, 2), {0, 1}), ElementsAre(Pair(1, -1))) << "a change of mind";
    EXPECT_THAT(picked(Waiting(1, twoTargets, 1), {4, 0}), IsEmpty()) << "another seat's pick";
    // The room is static and applies to whatever follows, so this case comes last. The fixture
    // sets it back for the next test.
    CurrentRoom::id = CurrentRoom::CupBase;
    EXPECT_THAT(picked(Waiting(0, twoTargets, 2), {0}), ElementsAre(Pair(0, -1))) << "the league has no shots";
}

TEST_F(BoardInput, AnOfferedPlaneSpinsItsPropellerWithoutAFlame) {
    board.CatchUp(Waiting(Seat::Yellow, twoTargets, 2));
    const Object& propeller = *Piece(0).FindDeep("Hamster_Prop");
    const Quat atRest = propeller.LocalRotation();
    robot.Frames(3);
    EXPECT_NE(propeller.LocalRotation(), atRest);
    EXPECT_FALSE(Piece(0).FindDeep("BlueFire")->ActiveSelf());
}

TEST_F(BoardInput, AThrowThatWasNeverShownStillOffersItsPlanes) {
    // No face is given, so the board stands at waiting for a throw; the pick arrives later through
    // NoteServer alone.
    board.CatchUp(Waiting(Seat::Yellow, twoTargets));
    for (const int tapped : {0, 4}) {
        // The same snapshot arrives again before the second tap. The plane chosen by the first tap
        // must still be selected, or the tap on 4 would pick nothing.
        board.NoteServer(Waiting(Seat::Yellow, twoTargets, 2));
        TapPiece(tapped);
    }
    EXPECT_THAT(picks, ElementsAre(Pair(0, 4))) << "and the poll between the two taps does not undo the first";
}

TEST_F(BoardInput, AShortMouseDragPicksAndALongOneOrbits) {
    board.CatchUp(Waiting(0, twoTargets, 2));
    const Vec3 eye = Eye();
    // The limit between a tap and an orbit lies between 17 and 19 pixels.
    MouseDrag(OnScreen(Piece(1)), {19, 0});
    EXPECT_THAT(picks, IsEmpty());
    EXPECT_GT(Length(Eye() - eye), 0.5);

    // The first drag has turned the camera, so the piece's place on the screen is computed anew.
    MouseDrag(OnScreen(Piece(1)), {17, 0});
    EXPECT_THAT(picks, ElementsAre(Pair(1, -1)));
}

TEST_F(BoardInput, TheEyeNeitherCrossesTheZenithNorDipsToTheBoard) {
    // Taken before the drag: if the eye went over the top, the right-hand side would flip, which
    // the angle below would show.
    const Vec3 side = camera.Owner().Right();
    MouseDrag({400, 10}, {0, 700});
    EXPECT_GT(camera.Owner().Forward().y, -1);
    // Looking almost straight down, but not quite, as exactly downward would leave the camera
    // without a sideways direction.
    EXPECT_LT(camera.Owner().Forward().y, -0.99);
    EXPECT_NEAR(Angle(camera.Owner().Right(), side), 0, 0.5);

    const float distance = Length(Eye());
    MouseDrag({400, 710}, {0, -700});
    // Twelve notches bring the eye to half its distance and, after the drag back down, it still
    // has to be above the board.
    for (int notch = 0; notch < 12; ++notch) {
        Input::Post(WheelEvent{{0, 1}});
        robot.Frames();
    }
    EXPECT_NEAR(Length(Eye()) / distance, 0.5, 0.02);
    EXPECT_GT(Eye().y, 1.6);
}

TEST_F(BoardInput, TheBoardIsCentredInWhatTheSidePanelLeavesFree) {
    robot.Resize(2400, 1080);
    EXPECT_NEAR(camera.fieldOfView, 29.7, 0.05);
    // With the panel open the board has 71.5% of the width, so its centre lies at 0.3575; folded,
    // it lies at 0.5.
    for (const auto& [folded, width] : {std::pair{false, 0.715}, {true, 1.0}}) {
        LudoMatch::SetSideFolded(folded);
        const Vec3 centre = camera.WorldToViewport({0, 0.22f, 0});
        EXPECT_NEAR(centre.x, width / 2, 1e-3);
        EXPECT_NEAR(centre.y, 0.544, 1e-3);
    }
}

TEST_F(BoardInput, TheGoldenButtonIsSeenFromOutside) {
    // The core gives, for a corner, the point inside the body that its triangle must face away
    // from. The small tolerance lets triangles without an area pass.
    const auto facesAwayFrom = [](const MeshPtr& mesh, auto core) {
        const MeshData& data = mesh->Data();
        for (std::size_t i = 0; i < data.triangles.size(); i += 3) {
            const auto corner = [&](std::size_t k) { return data.positions[data.triangles[i + k]]; };
            const Vec3 front = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
            if (glm::dot(front, corner(0) - core(corner(0))) < -1e-6f) return false;
        }
        return true;
    };
    EXPECT_TRUE(facesAwayFrom(GoldenButton::ButtonDome(12, 6), [](Vec3) { return Vec3{0}; }));
    // The core of a ring is not its centre but the circle in the middle of its tube. Flattening
    // the corner and normalising it gives the nearest point on that circle, which has radius 1.
    EXPECT_TRUE(facesAwayFrom(GoldenButton::ButtonRing(24, 8, 1, 0.2f),
                              [](Vec3 point) { return Normalized(ProjectOnPlane(point, Axis::Up)); }));

    board.SetRollHidden(true);
    Object& root = Object::Create("golden").SetPosition(camera.ViewportToWorld({0.8f, 0.3f, 1}));
    GoldenButton{root}.Show({.ready = true, .pop = 1.55f}, camera);
    Snapshot(robot, "golden-button");
}

}  // namespace
}  // namespace ludo
