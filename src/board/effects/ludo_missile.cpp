/*
 * Flies projectiles from one point to another as awaitable tasks and sets off sounds and sparks
 * along the way. Fly does the moving for every kind, guided by an Arc of constants. Strike wraps
 * it for the two missiles, while Pellets and Fireballs call it in a loop, one projectile after
 * another. Each task ends with a short wait, so whoever awaits it goes on only after the last
 * impact has had time to show.
 */
#include "board/effects/ludo_missile.h"

#include <algorithm>

#include "audio/ludo_sfx.h"
#include "board/effects/ludo_flight_fx.h"
#include "engine/render/model.h"
#include "engine/render/primitives.h"

namespace ludo::LudoMissile {
namespace {

/// How one kind of projectile flies.
struct Arc {
    float seconds;
    // How far the middle of the flight rises over the straight line, in world units.
    float height;
    /// Into how many stretches the flight falls, each beginning with a puff of flame.
    int puffs = 0;
    /// It points along the curve, not straight at the target.
    bool steers = false;
};

constexpr Arc Flight{.seconds = 0.42f, .height = 0.18f};
// Fourteen stretches in 0.9 seconds make a puff about every 0.064 seconds.
constexpr Arc Incoming{.seconds = 0.9f, .height = 0.55f, .puffs = 14, .steers = true};
constexpr Arc PelletFlight{.seconds = 0.16f, .height = 0.1f};
constexpr Arc FireballFlight{.seconds = 0.34f, .height = 0.28f, .puffs = 5};

/// The waits after the last impact.
constexpr float Bloom = 0.22f, PelletTail = 0.08f, FireballTail = 0.12f;
constexpr float MissileLength = 0.9f;

Vec3 Heading(Vec3 from, Vec3 to) {
    // Points less than 0.01 apart give no usable direction to normalize, so forward stands in.
    return SqrLength(to - from) < 0.0001f ? Axis::Forward : Normalized(to - from);
}

Object& AddBall(std::string name, Object* parent, Vec3 scale, const MaterialPtr& material) {
    MeshRenderer& ball = AddMesh(std::move(name), parent, Primitives::Sphere(), material);
    ball.NoShadows();
    return ball.Owner().SetLocalScale(scale);
}

/// Bright enough to bloom: a plain unlit ball reads as a flat disc.
MaterialPtr Burning(Color color) {
    MaterialPtr material = Material::Unlit(color);
    material->emission = color * 4;
    return material;
}

Object& SpawnMissile() {
    static const MaterialPtr flame = Burning({1, 0.45f, 0.08f});

    const ModelPtr model = Model::Load("DuviduZazud/Missile");
    // Without the model an empty object flies instead, with the flame ball as its only visible
    // part.
    Object& missile = model ? model->Instantiate() : Object::Create({});
    missile.SetName("导弹");

    // These hold when there is no mesh to measure: a hull of length 1 centred on the origin.
    float length = 1;
    float tail = -0.5f;
    if (const auto* hull = missile.GetInChildren<MeshRenderer>()) {
        const Bounds bounds = hull->WorldBounds();
        // Measured before this code turns or scales the missile. The nose points along +z, so the
        // least z is the tail.
        length = std::max({bounds.Size().x, bounds.Size().y, bounds.Size().z});
        tail = bounds.min.z - 0.06f;
    }
    AddBall("尾焰", &missile, Vec3{0.28f}, flame).SetLocalPosition({0, 0, tail});
    // Brings the longest side to 0.9: a model 3 long is scaled by 0.3. The flame is a child and
    // shrinks with it. A length near 0 is not divided by.
    return missile.SetLocalScale(length < 0.01f ? MissileLength : MissileLength / length);
}

/// The projectile is destroyed on arrival, or with the task.
Task Fly(OwnedObject projectile, Vec3 from, Vec3 to, Arc arc) {
    projectile->SetRotation(LookRotation(Heading(from, to)));
    Vec3 last = from;
    // No stretch has this number, so the first one also gets its puff.
    int lastPuff = -1;
    co_await Tween(arc.seconds, [&](float u) {
        if (!projectile) return;
        const Vec3 position = Lerp(from, to, u) + Axis::Up * (arc.height * std::sin(Pi * u));
        // At the start the projectile has hardly moved, so the direction to the target is used
        // until a step is long enough.
        const Vec3 motion = Normalized(SqrLength(position - last) < 0.0001f ? to - from : position - last);
        last = position;
        projectile->SetPosition(position);
        if (arc.steers) projectile->SetRotation(LookRotation(motion));

        const int puff = FloorToInt(u * static_cast<float>(arc.puffs));
        // Fires when the number of the stretch changes: with 14 puffs, u = 0.5 is stretch 7. A
        // slow frame that skips several stretches gives one puff. With no puffs the first test
        // ends it.
        if (arc.puffs > 0 && std::exchange(lastPuff, puff) != puff) LudoFlightFx::Flame(position, -motion, 1.15f);
    });
}

Task Strike(Vec3 from, Vec3 to, Arc arc) {
    LudoSfx::Missile();
    co_await Fly(SpawnMissile(), from, to, arc);
    LudoSfx::Boom();
    LudoFlightFx::Explode(to, {1, 0.42f, 0.1f});
    co_await Seconds(Bloom);
}

}  // namespace

Task Play(Vec3 from, Vec3 to) {
    return Strike(from, to, Flight);
}

Task PlayIncoming(Vec3 from, Vec3 to) {
    return Strike(from, to, Incoming);
}

Task Pellets(Vec3 from, Vec3 to, int count, std::function<void()> each) {
    static const MaterialPtr pellet = Material::Unlit({1, 0.86f, 0.12f});
    // A count of 0 or less still fires one, and VolleySeconds reckons likewise.
    for (int i = 0; i < std::max(count, 1); ++i) {
        LudoFlightFx::Burst(from, {1, 0.78f, 0.15f}, 4, 0.46f, 0.075f);
        // The ball is stretched along z, which Fly turns towards the target. The next pellet
        // leaves only when this one has arrived.
        co_await Fly(AddBall("子弹", nullptr, {0.105f, 0.105f, 0.29f}, pellet), from, to, PelletFlight);
        LudoFlightFx::Burst(to, {1, 0.58f, 0.1f}, 7, 0.75f, 0.085f);
        // Runs once for each hit, before the next pellet leaves, and may be empty.
        if (each) each();
    }
    co_await Seconds(PelletTail);
}

Task Fireballs(Vec3 from, Vec3 to, int count) {
    static const MaterialPtr fireball = [] {
        MaterialPtr material = Material::Unlit({1, 0.42f, 0.05f});
        material->emission = {2.4f, 1.32f, 0.192f};
        return material;
    }();
    for (int i = 0; i < std::max(count, 1); ++i) {
        // The muzzle flame blows away from the target.
        LudoFlightFx::Flame(from, -Heading(from, to), 1.5f);
        co_await Fly(AddBall("火球", nullptr, Vec3{0.24f}, fireball), from, to, FireballFlight);
        LudoFlightFx::Explode(to, {1, 0.38f, 0.06f});
    }
    co_await Seconds(FireballTail);
}

float VolleySeconds(int count) {
    // Follows the timing of Pellets and must change with it: three pellets take 3 * 0.16 + 0.08 =
    // 0.56 seconds.
    return static_cast<float>(std::max(count, 1)) * PelletFlight.seconds + PelletTail;
}

}  // namespace ludo::LudoMissile
