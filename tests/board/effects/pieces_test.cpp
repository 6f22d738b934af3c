/*
 * Checks the pilots mounted on the pieces and the skill balls and numbers that mark them. The
 * fixture mounts a pilot on each piece, and the marks are laid out from a description of the
 * pieces that points at the planes' state. A test changes a piece, a plane or the cards, lays out
 * again or lets a frame pass, and then looks the marks up by name.
 */
#include "board/effects/animal_pilot.h"
#include "board/effects/effects_test.h"
#include "board/effects/ludo_skill_marks.h"
#include "engine/core/collider.h"

namespace ludo {
namespace {

constexpr float HangarScale = 1.55f;

class MarkedPilots : public EffectsTest {
protected:
    MarkedPilots() {
        for (int piece = 0; piece < PieceCount; ++piece) {
            // Seats run along x and the pieces of a seat along z, 0.7 apart. Seat 0 with local
            // index 0 stands at (-1.05, 0, -1.05).
            const Vec3 spot = Vec3{SeatOf(piece) - 1.5f, 0, LocalIndex(piece) - 1.5f} * 0.7f;
            views[piece] = Object::Create("piece").SetPosition(spot);
            AnimalPilot::Mount(*views[piece], SeatOf(piece), HangarScale);
        }
        LookClosely({0, 0.3f, 0}, 6);
    }

    // Renews the power each frame and never ends by itself, so the caller has to stop it.
    static Task Drive(Ref<AnimalPilot> pilot, float power) {
        while (true) {
            co_await NextFrame();
            pilot->Drive(power);
        }
    }

    std::array<Ref<Object>, PieceCount> views;
    // Must be declared before the pieces, which take its address. A zone changed later is
    // therefore seen by the next Layout.
    Planes planes;
    MarkedPieces pieces{views, Seat::Blue, &planes, Vec3{0, 0, 2}};
    LudoSkillMarks& marks = host.Owner().Add<LudoSkillMarks>();
};

TEST_F(MarkedPilots, APilotStandsUprightInsideItsTapBox) {
    Object& view = *views[0];
    Bounds hull{view.Position(), view.Position()};
    for (const MeshRenderer* part : view.AllInChildren<MeshRenderer>()) {
        // Leaves out hidden parts and those that cast no shadow, so the hull is that of the solid
        // body.
        if (part->Owner().ActiveInHierarchy() && part->castShadows) hull.Include(part->WorldBounds());
    }
    // The width in the world is the target divided by the scale: 0.66 / 1.55, or about 0.43.
    EXPECT_NEAR(hull.Size().x * HangarScale, 0.66f, 0.02f);
    EXPECT_NEAR(hull.min.y, 0, 0.02f);

    for (const Vec3& from : {Axis::Up, Axis::Back, Axis::Right}) {
        EXPECT_TRUE(view.Get<BoxCollider>()->Hit({hull.Center() + from, -from}));
    }
    EXPECT_FALSE(AnimalPilot::Mount(view, -1, HangarScale));
}

TEST_F(MarkedPilots, PilotsFarAwayAreDrawnFromTheirLightCopyAndTurnBackOnlyWellWithinIt) {
    const MeshRenderer& body = *views[0]->FindDeep("Hamster_Body")->Get<MeshRenderer>();
    const auto trianglesAt = [&](float distance) {
        LookClosely(views[0]->Position(), distance);
        // The mesh is swapped during a frame, so one has to pass before the triangles are counted.
        robot.Frames();
        return body.mesh->Data().triangles.size();
    };
    const std::size_t full = trianglesAt(2);
    EXPECT_FALSE(views[0]->FindDeep("Far")) << "the copy is drawn only in place of the body";
    EXPECT_LT(trianglesAt(40), full * 2 / 3);

    // Zero means that no switch was found, which makes the checks below fail. The first loop comes
    // closer until the full mesh returns, the second backs off until it goes. If it returns at 10,
    // it must still be there at 11, so a pilot near the limit does not flicker between the two.
    float turnedNear = 0, turnedFar = 0;
    for (float distance = 40; distance > 2 && !turnedNear; distance -= 0.25f) {
        if (trianglesAt(distance) == full) turnedNear = distance;
    }
    for (float distance = turnedNear; distance < 40 && !turnedFar; distance += 0.25f) {
        if (trianglesAt(distance) != full) turnedFar = distance;
    }
    EXPECT_GT(turnedNear, 2);
    EXPECT_GT(turnedFar, turnedNear + 1);
}

TEST_F(MarkedPilots, TheEngineRunsOnlyWhileItIsDriven) {
    const Object& propeller = *views[0]->FindDeep("Hamster_Prop");
    const Object& flame = *views[0]->FindDeep("BlueFire");
    const auto spins = [&] {
        const Quat before = propeller.LocalRotation();
        robot.Frames();
        return Angle(before, propeller.LocalRotation()) > 1;
    };

    // Driven with no power, the propeller still turns but there is no flame.
    for (const float power : {0.f, 1.f}) {
        const TaskHandle driving = host.Run(Drive(views[0]->Get<AnimalPilot>(), power));
        robot.Wait(0.2);
        EXPECT_TRUE(spins());
        EXPECT_EQ(flame.ActiveSelf(), power > 0);
        LookClosely(views[0]->Position(), 2.5f);
        Snapshot(robot, "jet");

        driving.Stop();
        // After the stop the propeller runs on for a moment, while the flame is out by the next
        // frame.
        EXPECT_TRUE(spins());
        EXPECT_FALSE(flame.ActiveSelf());
        robot.Wait(0.25);
        EXPECT_FALSE(spins());
    }
}

TEST_F(MarkedPilots, BallsShowTheFirstThreeCardsOfEachOwnPiece) {
    // The last number is the piece that a card belongs to. Blue has 4 to 7: piece 4 gets one card,
    // 5 gets four, 6 none and 7 one. The cards for -1 and 2 are on no piece of Blue's.
    std::vector<SkillCard> pack{{1, "护航", 4}, {2, "反打", 5}, {3, "再跳", 5},  {4, "借风", 5},
                                {5, "追打", 5}, {6, "免六", 7}, {7, "稳进", -1}, {8, "防打回", 2}};
    planes[7].zone = Zone::Home;
    marks.Layout(pieces, pack);
    marks.ShowNumbers(true, pieces);
    Snapshot(robot, "marks");

    const Vec3 lift{0, 0.09f, 0};
    EXPECT_THAT(Scene::Find("技能灯_1_1")->Position(), IsAt(views[4]->Position() + lift));
    EXPECT_FALSE(Scene::Find("技能灯_1_2"));
    // The balls of one piece are lined up along the camera's right and not along a world axis, so
    // they stand side by side in the picture.
    EXPECT_THAT(Scene::Find("技能灯_2_3")->Position(),
                IsAt(views[5]->Position() + lift + camera.Owner().Right() * 0.062f));
    EXPECT_FALSE(Scene::Find("技能灯_3_1"));
    // A piece that is home is marked beside the home point given to the fixture, (0, 0, 2), and
    // not at its view.
    EXPECT_THAT(Scene::Find("技能灯_4_1")->Position(), IsAt(Vec3(0.33f, 0.09f, 2)));

    pack.erase(pack.begin());
    marks.Layout(pieces, pack);
    EXPECT_FALSE(Scene::Find("技能灯_1_1"));
    pieces.seat = -1;
    marks.Layout(pieces, pack);
    EXPECT_FALSE(Scene::Find("技能灯_2_1"));
}

TEST_F(MarkedPilots, ABallShowsThroughItsPilot) {
    const Vec2i pixel = camera.WorldToScreen(views[4]->Position() + Axis::Up * 0.09f);
    const Color32 bare = engine.Screenshot().At(pixel.x, pixel.y);
    marks.Layout(pieces, std::array{SkillCard{1, "反打", 4}});
    // With the glow off, only the ball itself can change the pixel.
    Scene::Find("技能灯_1_1")->Find("光")->SetActive(false);
    EXPECT_NE(engine.Screenshot().At(pixel.x, pixel.y), bare);
}

TEST_F(MarkedPilots, NumbersFollowTheirPiecesUntilSwitchedOff) {
    marks.ShowNumbers(true, pieces);
    views[6]->SetPosition({2, 0, 2});
    robot.Frames();
    // Blue's pieces start at view 4, so view 6 carries number 3.
    EXPECT_THAT(Scene::Find("飞机编号_3")->Position(), IsAt(Vec3(2, 0.72f, 2)));
    marks.ShowNumbers(false, pieces);
    EXPECT_FALSE(Scene::Find("飞机编号_3"));
}

}  // namespace
}  // namespace ludo
