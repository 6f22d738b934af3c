/*
 * Simulates particles in world space and draws them as squares that face the camera. LateUpdate
 * ages, moves and removes particles, then emits new ones while a cycle is playing. Geometry
 * rebuilds one mesh from the living particles for the viewpoint it is given.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace ludo {
namespace {

constexpr float EarthGravity = 9.81f;

// With a ramp from 1 to 0, a particle aged 0.5 of a lifetime of 2 gets 0.75.
float At(ParticleSystem::Ramp ramp, const Particle& particle) {
    return Lerp(ramp.birth, ramp.death, particle.age / particle.lifetime);
}

}  // namespace

ParticleSystem::ParticleSystem(MaterialPtr material) {
    SetMaterial(material ? std::move(material) : Material::Transparent());
    NoShadows();
}

void ParticleSystem::Emit(const Particle& particle) {
    if (LiveCount() < maxParticles && particle.age < particle.lifetime) particles.push_back(particle);
}

void ParticleSystem::Play() {
    playing = true;
    cycleTime = 0;
    owed = 0;
    // Otherwise the first particles would be strewn along the way the object went while the system
    // was stopped.
    lastPosition = Owner().Position();
}

void ParticleSystem::LateUpdate() {
    const float seconds = Clock::Delta();
    // The old particles move before new ones are emitted, because those are born with their share
    // of this frame already in their age.
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity.y -= EarthGravity * gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!playing) return;

    // A cycle that does not loop ends within a frame: with 0.05 seconds left and a frame of 0.1,
    // it emits for 0.05.
    EmitAlongPath(looping ? seconds : std::min(seconds, duration - cycleTime));
    cycleTime += seconds;
    playing = looping || cycleTime < duration;
}

void ParticleSystem::EmitAlongPath(float seconds) {
    const Vec3 position = Owner().Position();
    // The fraction left in `owed` carries over to the next frame. At a rate of 10 and 0.25
    // seconds, 2.5 are due: two are born, at `ago` 0.6 and 0.2 of the frame, and 0.5 stays owed.
    // What is left is below 1, so with nothing due the loop does not run and `ago` never divides
    // by zero.
    const float due = rate * seconds;
    // Each is born where the object was at its own moment, so that a trail is even at any frame rate.
    for (owed += due; owed >= 1; owed -= 1) {
        const float ago = (owed - 1) / due;
        Emit({.position = Lerp(position, lastPosition, ago),
              .lifetime = startLifetime,
              .size = startSize,
              .color = startColor,
              .age = ago * seconds});
    }
    lastPosition = position;
}

Bounds ParticleSystem::WorldBounds() const {
    if (particles.empty()) return Bounds::Around(Owner().Position(), {});
    Bounds box = Bounds::Around(particles.front().position, {});
    for (const Particle& particle : particles) {
        // The diagonal is the square's longest reach, so the box holds it whichever way the camera
        // turns it.
        const float diagonal = particle.size * At(sizeOverLife, particle) * std::numbers::sqrt2_v<float>;
        box.Include(Bounds::Around(particle.position, Vec3{diagonal}));
    }
    return box;
}

const Mesh* ParticleSystem::Geometry(const Viewpoint& viewpoint) {
    if (particles.empty()) return nullptr;
    squares->Change([&](MeshData& data) {
        data.Clear();
        for (const Particle& particle : particles) {
            const float size = particle.size * At(sizeOverLife, particle);
            const Color color = particle.color.WithAlpha(particle.color.a * At(alphaOverLife, particle));
            const int first = static_cast<int>(data.positions.size());
            // Seen from the camera the corners run clockwise from the lower left, which makes this
            // side the front. For size 2, uv (0, 1) gives the offset (-1, 1).
            for (const Vec2& uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
                const Vec2 offset = (uv - 0.5f) * size;
                data.AddVertex(particle.position + viewpoint.right * offset.x + viewpoint.up * offset.y);
                data.normals.push_back(-viewpoint.forward);
                data.uvs.push_back(uv);
                data.colors.push_back(color);
            }
            data.AddQuad(first, first + 1, first + 2, first + 3);
        }
    });
    return squares.get();
}

}  // namespace ludo
