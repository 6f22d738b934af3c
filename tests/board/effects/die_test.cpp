/*
 * Throws dice on the bare deck and checks where they land, how a throw is overtaken, halted or
 * orphaned, and how the digit pictures are shaded. A throw is a task run by the fixture's host, so
 * it can outlive the die that it moves. The wanted face goes in through a static that the throw
 * resets to 0.
 */
#include "board/effects/die_flight.h"
#include "board/effects/digit_pictures.h"
#include "board/effects/effects_test.h"
#include "board/effects/ludo_die.h"

namespace ludo {
namespace {

constexpr float Deck = 0.1f;
constexpr Color Tint{1, 0, 0};

class Die : public EffectsTest {
protected:
    TaskHandle Throw(int face, int seed) {
        LudoDie::ForceFace = face;
        return host.Run(die->Throw(Tint, seed));
    }

    std::vector<Vec3> PathOf(int seed) {
        std::vector<Vec3> path;
        robot.Frames();
        for (const TaskHandle flight = Throw(3, seed); flight.Running(); robot.Frames()) {
            // Follows a corner and not the centre, so that two flights which differ only in their
            // spin count as different.
            path.push_back(die->Owner().PointToWorld(Vec3{0.5f}));
        }
        return path;
    }

    int PipsOnTop() const {
        // A die at rest has its upper face at Deck + Size. Pips whose centre is above 95% of that
        // height belong to that face, and those on the sides lie lower.
        const float top = Deck + 0.95f * LudoDie::Size;
        return static_cast<int>(std::ranges::count_if(die->Owner().Children(), [&](const Object* child) {
            return child->Name() == "点" && child->Position().y > top;
        }));
    }

    Ref<LudoDie> die = LudoDie::Create(Deck, 0, false);
};

TEST_F(Die, LandsWithTheWantedFaceUpWhereSettlePutsIt) {
    for (const bool gold : {false, true}) {
        if (gold) die = LudoDie::Create(Deck, 0, true);
        for (int face = 1; face <= 6; ++face) {
            SCOPED_TRACE(face);
            const TaskHandle flight = Throw(face, 40 + face);
            // At this moment the popup is out but the task still runs; it must end within the next
            // half second and take the popup along.
            robot.Wait(LudoDie::ShowSeconds + 0.35);
            ASSERT_TRUE(Scene::Find("点数"));
            LookClosely(die->Owner().Position() + Axis::Up * 0.5f, 5);
            Snapshot(robot, fmt::format("die-{}-{}", gold ? "gold" : "plain", face));
            ASSERT_TRUE(robot.WaitUntil(0.5, [&] { return !flight.Running(); }));

            EXPECT_FALSE(Scene::Find("点数"));
            EXPECT_EQ(die->Face(), face);
            EXPECT_EQ(LudoDie::ForceFace, 0);
            EXPECT_THAT(die->Owner().Rotation() * FaceAxis[face], IsAt(Axis::Up));
            EXPECT_EQ(PipsOnTop(), gold ? 0 : face);

            const Vec3 corner = die->Owner().PointToWorld(Vec3{0.5f});
            EXPECT_NEAR(die->Owner().Position().y, Deck + LudoDie::Size / 2, 1e-5);
            // Settling on another seed and face first moves the die away, so the second call has
            // to restore the pose by itself. Comparing a corner also covers the turn about the
            // vertical.
            die->Settle(7, 2);
            die->Settle(40 + face, face);
            EXPECT_THAT(die->Owner().PointToWorld(Vec3{0.5f}), IsAt(corner));
        }
        die->Owner().Destroy();
    }
    // Two dice have been made by now, yet there is a single root object of this name.
    EXPECT_EQ(std::ranges::count(Scene::Roots(), "棋盘碰撞", &Object::Name), 1);
}

TEST_F(Die, OnlyEqualSeedsFlyTheSamePath) {
    EXPECT_EQ(PathOf(12), PathOf(12));
    EXPECT_NE(PathOf(12), PathOf(13));
    // Seed 0 is the exception: it gives a new path at each throw.
    EXPECT_NE(PathOf(0), PathOf(0));
}

TEST_F(Die, ANewerThrowOvertakesAndAnImpossibleFaceIsOne) {
    const TaskHandle first = Throw(5, 1);
    robot.Wait(0.4);
    // 7 is not on a die, so this throw must land with 1 up.
    const TaskHandle second = Throw(7, 2);
    robot.Frames();
    EXPECT_FALSE(first.Running());
    ASSERT_TRUE(robot.WaitUntil(2, [&] { return !second.Running(); }));
    EXPECT_EQ(PipsOnTop(), 1);
}

TEST_F(Die, HaltFreezesTheFlightOrThePopup) {
    Throw(4, 1);
    robot.Wait(0.4);
    LudoDie::HaltAll();
    const Vec3 midAir = die->Owner().Position();
    robot.Wait(0.7);
    EXPECT_THAT(die->Owner().Position(), IsAt(midAir));
    EXPECT_FALSE(Scene::Find("点数"));

    Throw(4, 1);
    robot.Wait(LudoDie::ShowSeconds + 0.2);
    die->Halt();
    robot.Wait(1);
    // Halted during the popup, the die must still be at its full size, and the popup stays until
    // it is cleared.
    EXPECT_THAT(die->Owner().LocalScale(), IsAt(Vec3{LudoDie::Size}));
    EXPECT_TRUE(Scene::Find("点数"));
    LudoDie::ClearPopups();
    EXPECT_FALSE(Scene::Find("点数"));
}

TEST_F(Die, AThrowMayOutliveItsDie) {
    // Destroys the die at an early and a later moment of the throw; either way the task must end
    // by itself within two frames.
    for (const double seconds : {0.4, 1.0}) {
        die = LudoDie::Create(Deck, 0, false);
        const TaskHandle flight = Throw(2, 1);
        robot.Wait(seconds);
        die->Owner().Destroy();
        robot.Frames(2);
        EXPECT_FALSE(flight.Running());
        EXPECT_FALSE(Scene::Find("点数"));
    }
}

TEST(DigitPictures, AStrokeIsLightThenDarkThenGlowsThenClears) {
    const Bitmap one = DigitPictures::BakeMask(1, Color::White, {0, 1, 0});
    // From the middle of the stem to the right.
    EXPECT_EQ(one.Get(128, 128), Color::White);
    EXPECT_LT(one.Get(151, 128).r, 0.25f);
    EXPECT_EQ(one.Get(151, 128).a, 1);
    // The glow fades through its alpha, so alpha is set to 1 to compare the hue alone.
    EXPECT_EQ(one.Get(153, 128).WithAlpha(1), (Color{0, 1, 0}));
    EXPECT_EQ(one.Get(170, 128), Color::Clear);
    // Its foot is wider than its head.
    EXPECT_EQ(one.Get(165, 49), Color::White);
    // Rows count upwards: 49 is near the foot and 207 near the head.
    EXPECT_EQ(one.Get(165, 207), Color::Clear);
}

}  // namespace
}  // namespace ludo
