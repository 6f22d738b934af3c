/*
 * Sets up sky, ambient light, two directional lights, a reflection probe and bloom. Scene objects
 * are looked up by name and made only when absent, so running it again writes the same values to
 * the same objects. LightStage applies the sky before the lights and the probe, while ApplySky can
 * also be used alone.
 */
#include "match/stage/stage_lights.h"

#include "engine/core/scene.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"

namespace ludo {
namespace {

// The name is the identity here: renaming an object in the scene leads to a second one being
// created beside it. The component is likewise added only if the object lacks it.
template <class T>
T& Ensure(std::string_view name) {
    Object* found = Scene::Find(name);
    return (found ? *found : Object::Create(std::string{name})).GetOrAdd<T>();
}

void EnsureLampBloom() {
    Bloom& bloom = Ensure<Bloom>("跑马灯光晕");
    bloom.priority = 10;
    bloom.threshold = 1.15f;
    bloom.intensity = 0.36f;
    bloom.scatter = 0.42f;
}

void StageLights() {
    Light& sun = Ensure<Light>("Directional Light");
    // Assigns the whole settings value, so a field that is not listed returns to its default
    // instead of keeping what the scene had.
    sun.Settings() = {.type = LightType::Directional,
                      .color = {1, 0.96f, 0.88f},
                      .intensity = 2.05f,
                      .shadows = true,
                      .shadowStrength = 0.42f,
                      .shadowBias = 0.08f,
                      .shadowNormalBias = 0.4f};
    sun.Owner().SetRotation(Euler(50, -12, 0));

    Light& fill = Ensure<Light>("Fill Light");
    fill.Settings() = {.type = LightType::Directional, .color = {0.62f, 0.76f, 1}, .intensity = 0.64f};
    fill.Owner().SetRotation(Euler(24, 210, 0));

    ReflectionProbe& probe = Ensure<ReflectionProbe>("Board Reflections");
    probe.Owner().SetPosition({0, 0.8f, 0});
    probe.boxProjection = true;
    probe.size = {16, 8, 16};
    probe.resolution = 128;
    probe.intensity = 1.05f;
    // Comes last, when the sky, both lights and the probe's own position, box and resolution are
    // set.
    probe.Refresh();
}

}  // namespace

void ApplySky() {
    Environment& environment = Environment::Current();
    environment.sky = Sky{.tint = {0.07f, 0.09f, 0.21f},
                          .ground = {0.02f, 0.08f, 0.22f},
                          .atmosphereThickness = 0.35f,
                          .exposure = 0.55f,
                          .sunSize = 0.01f};
    environment.reflectionIntensity = 0.45f;
    environment.ambient = {
        .sky = {0.45f, 0.62f, 0.78f}, .equator = {0.28f, 0.4f, 0.52f}, .ground = {0.06f, 0.12f, 0.2f}};
}

void LightStage() {
    EnsureLampBloom();
    ApplySky();
    StageLights();
}

}  // namespace ludo
