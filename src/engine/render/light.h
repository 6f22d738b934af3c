#pragma once

#include "engine/core/object.h"

namespace ludo {

enum class LightType { Directional, Point };

/// All that describes a light except its pose, as one value that can be copied, saved and put back.
struct LightSettings {
    LightType type = LightType::Point;
    Color color = Color::White;
    float intensity = 1;
    /// Where a point light has faded to nothing.
    float range = 10;

    /// Soft shadows, which only the sun casts.
    bool shadows = false;
    /// How much of this light a shadow takes away.
    float shadowStrength = 1;
    /// How far shadows are pushed from the light and along the surface's normal, in widths of their soft edge.
    float shadowBias = 0.08f;
    float shadowNormalBias = 0.4f;
};

/// `object.Add<Light>(LightSettings{.color = gold, .range = 1.1f})`. Directional lights shine along their object's +z:
/// the brightest is the sun, and the next one fills in. Each renderer is lit by the four point lights that reach it
/// most strongly; the others cost nothing.
class Light final : public Component, public Instances<Light>, public LightSettings {
public:
    explicit Light(const LightSettings& settings = {}) : LightSettings(settings) {}

    LightSettings& Settings() { return *this; }
};

}  // namespace ludo
