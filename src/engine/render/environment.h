#pragma once

#include <optional>

#include "engine/core/object.h"
#include "engine/render/gpu_name.h"

namespace ludo {

/// A procedural sky, with the sun's disc where the sun shines from.
struct Sky {
    Color tint{0.5f, 0.6f, 0.9f};
    Color ground{0.37f, 0.35f, 0.34f};
    /// How high and bright the haze over the horizon is.
    float atmosphereThickness = 1;
    float exposure = 1;
    /// The radius of the disc, in radians.
    float sunSize = 0.04f;

    friend bool operator==(const Sky&, const Sky&) = default;
};

/// Light that falls on every surface, by where the surface faces.
struct Ambient {
    Color sky{0.4f, 0.42f, 0.46f};
    Color equator{0.3f, 0.3f, 0.32f};
    Color ground{0.15f, 0.14f, 0.13f};

    friend bool operator==(const Ambient&, const Ambient&) = default;
};

/// What surrounds the scene, as one value that can be saved and put back. Changes show in the next frame.
struct Environment {
    /// The scene's own.
    static Environment& Current();

    Ambient ambient;
    std::optional<Sky> sky;
    /// How strongly glossy surfaces mirror the sky.
    float reflectionIntensity = 1;
    /// Scales all light that falls on lit surfaces, but neither emission nor unlit pictures. At the default, white
    /// under a sun of intensity 2 and a bright ambient stays just short of clipping.
    float exposure = 0.42f;

    friend bool operator==(const Environment&, const Environment&) = default;
};

/// A glow round whatever is brighter than `threshold`. Of the active ones, that of the highest priority holds.
class Bloom final : public Component, public Instances<Bloom> {
public:
    float threshold = 1;
    float intensity = 0.3f;
    /// How far it spreads, 0..1.
    float scatter = 0.6f;
    Color tint = Color::White;
    int priority = 0;
};

/// A picture of the scene all round its object, mirrored by materials that have `reflections`. The first active one
/// serves the whole scene. It is taken in the first frame that needs it, and kept.
class ReflectionProbe final : public Component, public Instances<ReflectionProbe> {
public:
    /// Has the picture taken again in the next frame that needs it.
    void Refresh() { cube = {}; }

    /// With `boxProjection`, what it shows is taken to lie on the walls of this box round its object.
    Vec3 size{10};
    bool boxProjection = false;
    float intensity = 1;
    int resolution = 128;

private:
    friend class ScenePass;

    GpuName cube;
};

}  // namespace ludo
