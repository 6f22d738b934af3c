/*
 * Fires each kind of projectile across the deck and checks its arc, timing and burst, then the
 * sparks and trails behind them. The shots are tasks on the host, while the sparks live in one
 * shared particle system, so counts include what earlier effects have left.
 */
#include "board/effects/effects_test.h"
#include "board/effects/ludo_flight_fx.h"
#include "board/effects/ludo_missile.h"
#include "engine/render/particle_system.h"

namespace ludo {
namespace {

using Projectiles = EffectsTest;

constexpr Vec3 From{-1.5f, 0.3f, -0.5f}, To{1.5f, 0.3f, 0.5f};

// The flight is the time to the target in seconds, and the whole adds the burst: a missile arrives
// after 0.42 and its task ends at 0.64. Each call of play makes a fresh task.
struct Kind {
    std::string name;
    std::string object;
    double flight, whole;
    Task (*play)();
};

const std::vector<Kind> Kinds{
    {"missile", "导弹", 0.42, 0.64, [] { return LudoMissile::Play(From, To); }},
    {"incoming", "导弹", 0.9, 1.12, [] { return LudoMissile::PlayIncoming(From, To); }},
    {"pellet", "子弹", 0.16, 0.24, [] { return LudoMissile::Pellets(From, To, 0); }},
    {"fireball", "火球", 0.34, 0.46, [] { return LudoMissile::Fireballs(From, To, 1); }},
};

TEST_F(Projectiles, ArcOverToTheTargetAndBurstThere) {
    LookClosely({}, 8);
    for (const Kind& kind : Kinds) {
        SCOPED_TRACE(kind.name);
        // Gives the sparks of the kind before time to go out, so that they do not help this one to
        // reach its count.
        robot.Wait(1);
        const double start = Clock::Now();
        const TaskHandle shot = host.Run(kind.play());
        robot.Wait(kind.flight / 2);
        const Object* projectile = Scene::Find(kind.object);
        ASSERT_TRUE(projectile);
        EXPECT_GT(projectile->Position().y, From.y + 0.05f);
        // Halfway along the arc the nose points nearly along the straight line to the target.
        EXPECT_LT(Angle(projectile->Forward(), To - From), 10);
        Snapshot(robot, kind.name);

        ASSERT_TRUE(robot.WaitUntil(2, [&] { return !shot.Running(); }));
        Snapshot(robot, kind.name + "-impact");
        EXPECT_NEAR(Clock::Now() - start, kind.whole, 0.04);
        EXPECT_FALSE(Scene::Find(kind.object));
        EXPECT_GE(LudoFlightFx::LiveCount(), 7);
    }
}

TEST_F(Projectiles, AStoppedTaskLeavesNothingHanging) {
    for (const Kind& kind : Kinds) {
        const TaskHandle shot = host.Run(kind.play());
        robot.Frames(3);
        shot.Stop();
        // No frame passes after the stop, so ending the task has to remove the object itself.
        EXPECT_FALSE(Scene::Find(kind.object)) << kind.name;
    }
}

TEST_F(Projectiles, EveryPelletReportsItsImpact) {
    int hits = 0;
    host.Run(LudoMissile::Pellets(From, From, 3, [&] { ++hits; }));
    // The pellets leave one after another: by now the first has hit and the others have not.
    robot.Wait(0.25);
    EXPECT_EQ(hits, 1);
    robot.Wait(LudoMissile::VolleySeconds(3));
    EXPECT_EQ(hits, 3);
}

TEST_F(Projectiles, SparksAreCappedAndOnlyABurstKeepsAboveGround) {
    LudoFlightFx::Burst({}, Color::White, 12, 1, 0.1f);
    const auto& puffs = *Scene::Find("飞行光点")->Get<ParticleSystem>();
    EXPECT_EQ(puffs.LiveCount(), 12);
    for (const Particle& spark : puffs.Particles()) EXPECT_GE(spark.velocity.y, 0);

    LudoFlightFx::Flame({}, Axis::Down, 1.4f);
    // The number of sparks goes up in steps: strength 1.4 gives 3 and 1.5 gives 5.
    LudoFlightFx::Flame({}, Axis::Down, 1.5f);
    EXPECT_EQ(puffs.LiveCount(), 12 + 3 + 5);
    for (int i = 0; i < 10; ++i) LudoFlightFx::Explode({}, Color::White);
    // Ten explosions would go past the limit, and the total stays at 280.
    EXPECT_EQ(puffs.LiveCount(), 280);
}

TEST_F(Projectiles, TheTrailEndsWithItsScopeAndSurvivesItsPlane) {
    Object& plane = Object::Create("plane");
    {
        const LudoFlightFx::ScopedTrail trail{plane, Color::White, false};
        robot.Wait(0.2);
        EXPECT_GT(LudoFlightFx::LiveCount(), 8);
    }
    // The trail's object goes with the scope at once, but its sparks take a while longer to fade.
    EXPECT_TRUE(plane.Children().empty());
    robot.Wait(0.8);
    EXPECT_EQ(LudoFlightFx::LiveCount(), 0);

    LudoFlightFx::BeginTrail(plane, Color::White, true);
    // This trail is never ended. Losing its plane must not keep a later trail from working.
    plane.Destroy();
    robot.Frames();
    LudoFlightFx::BeginTrail(host.Owner(), Color::White, true);
    robot.Wait(0.2);
    EXPECT_GT(LudoFlightFx::LiveCount(), 8);
}

}  // namespace
}  // namespace ludo
