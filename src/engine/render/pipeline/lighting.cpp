/*
 * Collects the scene's lights and environment into the block that surface shaders read, with
 * colours made linear and scaled by exposure. Gather has to run first: it picks the two strongest
 * directional lights as sun and fill and numbers the point lights. PointLightsOn then uses those
 * places and reaches to choose up to four lamps for a box.
 */
#include "engine/render/pipeline/lighting.h"

#include <algorithm>

#include "engine/render/color_space.h"

namespace ludo {
namespace {

Vec4 Radiance(const Light* light, float exposure) {
    return light ? Vec4{ToLinear(light->color) * light->intensity * exposure, 0} : Vec4{};
}

Vec4 Towards(const Light* light) {
    // A missing light still gets a valid direction; its black Radiance keeps it from showing.
    return {light ? -light->Owner().Forward() : Axis::Up, 0};
}

}  // namespace

SkyColors::SkyColors(const Sky& sky) {
    constexpr float Gain = 1.6f, HazeWhiteness = 0.45f, HazePerThickness = 0.6f;
    const float gain = Gain * sky.exposure;
    zenith = ToLinear(sky.tint) * gain;
    horizon =
        Lerp(zenith, ToLinear(sky.tint.Lightened(HazeWhiteness)) * gain, sky.atmosphereThickness * HazePerThickness);
    ground = ToLinear(sky.ground) * gain;
}

void Lighting::Gather() {
    const Environment& environment = Environment::Current();
    GatherEnvironment(environment);

    const Light* fill = nullptr;
    sun = nullptr;
    // Numbering starts at 1 because index 0 means no light, which leaves room for 127 lamps;
    // further ones are skipped.
    pointCount = 1;
    for (const Light* light : Light::All()) {
        if (!light->ActiveAndEnabled() || light->intensity <= 0) continue;
        if (light->type == LightType::Directional) {
            // A stronger light pushes the old sun down to fill. Intensities 1, 3, 2 in that order
            // end with 3 as sun and 2 as fill, since 2 replaces the 1 that was pushed down.
            if (!sun || light->intensity > sun->intensity) {
                fill = std::exchange(sun, light);
            } else if (!fill || light->intensity > fill->intensity) {
                fill = light;
            }
        } else if (light->range > 0 && pointCount < SceneBlock::MaxPointLights) {
            const float squaredRange = light->range * light->range;
            reaches[pointCount] = {squaredRange, light->intensity};
            block.pointPlaces[pointCount] = {light->Owner().Position(), 1 / (squaredRange * squaredRange)};
            block.pointColors[pointCount++] = Radiance(light, environment.exposure);
        }
    }
    block.sunDirection = Towards(sun);
    block.sunColor = Radiance(sun, environment.exposure);
    block.fillDirection = Towards(fill);
    block.fillColor = Radiance(fill, environment.exposure);
}

void Lighting::GatherEnvironment(const Environment& environment) {
    const Ambient& ambient = environment.ambient;
    const std::array colors{ambient.sky, ambient.equator, ambient.ground};
    for (std::size_t i = 0; i < colors.size(); ++i) block.ambient[i] = {ToLinear(colors[i]) * environment.exposure, 0};

    block.mirrored = block.ambient;
    if (!environment.sky) return;
    const SkyColors sky{*environment.sky};
    const std::array skyColors{sky.zenith, sky.horizon, sky.ground};
    for (std::size_t i = 0; i < skyColors.size(); ++i) {
        block.mirrored[i] += Vec4{skyColors[i] * environment.reflectionIntensity, 0};
    }
}

Lighting::Choice Lighting::PointLightsOn(const Bounds& box) const {
    Choice chosen{};
    std::array<float, std::tuple_size_v<Choice>> strengths{};
    for (int index = 1; index < pointCount; ++index) {
        const Vec3 place = block.pointPlaces[index];
        // The distance runs to the nearest point of the box, and is 0 for a lamp inside it.
        const float squared = SqrLength(place - glm::clamp(place, box.min, box.max));
        const Reach& reach = reaches[index];
        if (squared >= reach.squaredRange) continue;

        // Fades to zero at the range: brightness 2 and range 10 at distance 5 give 2 * 0.75 /
        // 25.08, about 0.06.
        float strength = reach.brightness * (1 - squared / reach.squaredRange) / (squared + LampSoftening);
        auto light = static_cast<std::uint8_t>(index);
        // Inserts into a descending list; after a swap the displaced lamp is carried on. Strength
        // 4 into 5, 3, 0, 0 gives 5, 4, 3, 0, and a lamp pushed past the last place is dropped.
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            if (strength <= strengths[i]) continue;
            std::swap(strength, strengths[i]);
            std::swap(light, chosen[i]);
        }
    }
    return chosen;
}

}  // namespace ludo
