#pragma once

#include <array>
#include <cstdint>

#include "engine/render/environment.h"
#include "engine/render/light.h"

namespace ludo {

/// Added to a point light's squared distance, as if it were a small ball: lamps sit within a hair of what they light.
inline constexpr float LampSoftening = 0.08f;

/// What all surface shaders know of the scene, in linear light; laid out as Glsl::SceneBlock.
struct SceneBlock {
    static constexpr int MaxPointLights = 128;

    Mat4 viewProjection{1};
    Mat4 toShadow{1};
    /// The camera's position and 1; for an orthographic one, the direction towards it and 0.
    Vec4 eye;
    /// The directions point at the lights.
    Vec4 sunDirection, sunColor, fillDirection, fillColor;
    /// Above, level and below.
    std::array<Vec4, 3> ambient, mirrored;
    /// Offset along the normal, offset towards the sun, the filter's radius in the map, strength.
    Vec4 shadow;
    /// Their w are the probe's intensity and its blurriest level.
    Vec4 probeCenter, probeExtents;
    /// A place's w is 1 / range⁴. Light 0 is dark, and stands for "no light".
    std::array<Vec4, MaxPointLights> pointPlaces, pointColors;
};

/// The sky's three colours, in linear light.
struct SkyColors {
    explicit SkyColors(const Sky& sky);

    Vec3 zenith, horizon, ground;
};

/// The lights of one frame.
class Lighting {
public:
    /// Indices into the block's point lights, strongest first, padded with zeros.
    using Choice = std::array<std::uint8_t, 4>;

    /// Reads the scene's lights and environment.
    void Gather();
    Choice PointLightsOn(const Bounds& box) const;
    const Light* Sun() const { return sun; }

    /// The lights are filled in; the view, the shadow and the probe are for their passes to set.
    SceneBlock block;

private:
    void GatherEnvironment(const Environment& environment);

    struct Reach {
        float squaredRange = 0;
        float brightness = 0;
    };

    const Light* sun = nullptr;
    int pointCount = 1;
    std::array<Reach, SceneBlock::MaxPointLights> reaches;
};

}  // namespace ludo
