#pragma once

#include <span>
#include <vector>

#include "engine/render/renderer.h"

namespace ludo {

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float lifetime = 1;
    float size = 1;  ///< Its width in the world.
    Color color = Color::White;
    float age = 0;
};

/// Camera-facing squares that live in the world: they stay where they are when the system moves. They move on in every
/// frame, drawn or not.
class ParticleSystem final : public Renderer {
public:
    /// A factor that runs evenly over a particle's life.
    struct Ramp {
        float birth = 1, death = 1;
    };

    /// Without a material its squares are plain, unlit and alpha-blended. It starts stopped.
    explicit ParticleSystem(MaterialPtr material = nullptr);

    /// Adds one particle, playing or not; it is dropped when the system is full.
    void Emit(const Particle& particle);

    /// Starts a cycle in which it emits by itself: `rate` resting particles a second along its object's path.
    void Play();
    /// The particles that are out live their lives.
    void Stop() { playing = false; }
    void Clear() { particles.clear(); }
    bool Playing() const { return playing; }

    std::span<const Particle> Particles() const { return particles; }
    int LiveCount() const { return static_cast<int>(particles.size()); }
    Bounds WorldBounds() const override;

    int maxParticles = 1000;
    /// A share of the earth's gravity.
    float gravity = 0;
    Ramp sizeOverLife;
    Ramp alphaOverLife;

    float rate = 0;
    /// Seconds that a cycle lasts.
    float duration = 1;
    bool looping = false;
    float startLifetime = 1;
    float startSize = 1;
    Color startColor = Color::White;

private:
    void LateUpdate() override;
    LateStage Stage() const override { return LateStage::Last; }
    const Mesh* Geometry(const Viewpoint& viewpoint) override;
    bool InWorldSpace() const override { return true; }

    void EmitAlongPath(float seconds);

    std::vector<Particle> particles;
    bool playing = false;
    float cycleTime = 0;
    float owed = 0;
    Vec3 lastPosition;
    MeshPtr squares = Mesh::Create("particles");
};

}  // namespace ludo
