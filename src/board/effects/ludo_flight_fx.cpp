/*
 * Feeds sparks and flames into one particle system, `puff`, and lets a second one, `trail`, ride
 * on a plane and emit by itself. Ensure makes either when its Ref is empty, so effects can be
 * called in any order, also after a system was destroyed. Position, speed, lifetime, size and
 * colour go in with each spark, but gravity and the curves over life belong to the system and are
 * shared by all its particles.
 */
#include "board/effects/ludo_flight_fx.h"

#include <algorithm>
#include <array>

#include "engine/core/random.h"
#include "engine/render/particle_system.h"

namespace ludo::LudoFlightFx {
namespace {

// The limit holds for each system by itself. Four explosions at once take 256 of the 280 places in
// `puff`.
constexpr int MaxParticles = 280;
// In the plane's own space, so the trail keeps its place under the plane as it turns.
constexpr Vec3 TrailOffset{0, -0.16f, 0.08f};

Ref<ParticleSystem> puff;
Ref<ParticleSystem> trail;

const TexturePtr& SoftCircle() {
    static const TexturePtr circle = Texture::Paint(64, 64,
                                                    [](int x, int y) {
                                                        // Dividing by 31.5 maps pixels 0 and 63 to -1 and 1,
                                                        // which centres the circle. Squaring softens it:
                                                        // halfway out alpha is 0.25.
                                                        const float nearness =
                                                            Clamp01(1 - Length(Vec2{x, y} / 31.5f - 1.f));
                                                        return Color::White.WithAlpha(nearness * nearness);
                                                    },
                                                    {.mipmaps = false});
    return circle;
}

ParticleSystem& Make(std::string name, float gravity) {
    auto& system = Object::Create(std::move(name))
                       .Add<ParticleSystem>(Material::Transparent(SoftCircle(), Color::White, Blend::Additive));
    system.maxParticles = MaxParticles;
    system.gravity = gravity;
    // Particles shrink to nothing while they fade, so none vanishes abruptly.
    system.sizeOverLife = {1, 0};
    system.alphaOverLife = {0.95f, 0};
    system.NoShadows();
    return system;
}

void Emit(const Particle& particle) {
    // Done for every spark, so the callers need not care whether the system still exists.
    Ensure();
    puff->Emit(particle);
}

}  // namespace

void Ensure() {
    if (!puff) puff = Make("飞行光点", 0.25f);
    // The trail goes with a plane that is destroyed in flight.
    if (!trail) trail = Make("飞行拖尾", 0);
}

void Burst(Vec3 position, Color color, int count, float speed, float size) {
    Random& random = Random::Shared();
    for (int i = 0; i < count; ++i) {
        Vec3 direction = random.Direction();
        // Folds the lower half of the sphere onto the upper one: (0.6, -0.8, 0) becomes (0.6, 0.8,
        // 0), with the speed unchanged.
        direction.y = std::abs(direction.y);
        Emit({.position = position + Axis::Up * 0.04f,
              .velocity = direction * speed,
              .lifetime = random.Range(0.45f, 0.75f),
              .size = size * random.Range(0.75f, 1.15f),
              .color = i % 3 == 0 ? color.Lightened(0.4f) : color});
    }
}

void Explode(Vec3 position, Color tint) {
    // Needed here because the next line uses `puff` directly, before the first Emit.
    Ensure();
    // This is never set back: it stays at 0.08 instead of 0.25 until `puff` is made anew.
    puff->gravity = 0.08f;
    Random& random = Random::Shared();
    const std::array colors{Color{0.92f, 0.1f, 0.07f}, Color{0.98f, 0.82f, 0.28f}, tint.Lightened(0.55f)};
    for (int i = 0; i < 64; ++i) {
        Emit({.position = position + random.InUnitBall() * 0.05f,
              .velocity = random.Direction() * random.Range(0.7f, 1.6f),
              .lifetime = random.Range(0.55f, 0.9f),
              .size = random.Range(0.42f, 0.78f),
              .color = colors[i % colors.size()]});
    }
}

void Flame(Vec3 position, Vec3 back, float power) {
    constexpr Color Core{0.987f, 0.818f, 0.428f}, Red{0.92f, 0.18f, 0.08f}, Yellow{0.98f, 0.72f, 0.12f};
    constexpr std::array Tongues{Core, Red, Yellow, Red, Yellow};

    Random& random = Random::Shared();
    // Power scales speed, scatter and size, so the floor keeps a weak flame visible. The lifetime
    // does not depend on it.
    power = std::max(power, 0.2f);
    // A missile's 1.15 gives the first three tongues, a fireball's 1.5 all five.
    for (const Color color : std::span{Tongues}.first(power > 1.4f ? 5 : 3)) {
        Emit({.position = position,
              .velocity = back * (2.55f * power) + Axis::Up * 0.16f + random.InUnitBall() * (0.12f * power),
              .lifetime = random.Range(0.42f, 0.64f),
              .size = power * random.Range(0.1f, 0.18f),
              .color = color});
    }
}

void DieBurst(Vec3 position, Color color) {
    Random& random = Random::Shared();
    for (int i = 0; i < 52; ++i) {
        Emit({.position = position + random.InUnitBall() * 0.06f,
              .velocity = random.Direction() * random.Range(0.9f, 2.4f),
              .lifetime = random.Range(0.32f, 0.62f),
              .size = random.Range(0.05f, 0.13f),
              .color = i % 4 == 0 ? Color::White : color});
    }
}

void BeginTrail(Object& plane, Color color, bool sea) {
    Ensure();
    trail->startColor = color.Lightened(0.35f);
    // Lifetime times rate gives the particles in the air: about 105 over the sea and 46 elsewhere,
    // both well under the limit.
    trail->startLifetime = sea ? 0.95f : 0.72f;
    trail->startSize = sea ? 0.15f : 0.1f;
    trail->rate = sea ? 110 : 64;
    trail->Owner().SetParent(&plane);
    // The system comes from wherever the last trail ended, so its whole local pose is set again.
    trail->Owner().SetLocalPosition(TrailOffset).SetLocalRotation({}).SetLocalScale(1);
    trail->Play();
}

void EndTrail() {
    // A trail that is being destroyed along with its plane is left alone; Ensure makes another for
    // the next flight.
    if (!trail || trail->Doomed()) return;
    // Taken off the plane first, so that the remaining particles outlive it and stay where they
    // are.
    trail->Owner().SetParent(nullptr, Keep::WorldPose);
    trail->Stop();
}

int LiveCount() {
    // Makes both pointers valid, so even a mere count can create the systems.
    Ensure();
    return puff->LiveCount() + trail->LiveCount();
}

}  // namespace ludo::LudoFlightFx
