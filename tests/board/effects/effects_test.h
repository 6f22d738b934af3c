/*
 * Sets up the stage that the effect tests share: camera, light, bloom, deck and track, plus an
 * object to run tasks on. The members with initialisers exist before the constructor body uses
 * them, and the track is full before a derived fixture's own members are made, so those may
 * already index it.
 */
#pragma once

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "match/rules/seat.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace ludo {

/// A bare, lit deck under the classic board's camera, with a round track.
class EffectsTest : public EngineTest {
protected:
    EffectsTest() {
        camera.isMain = true;
        camera.fieldOfView = 30;
        camera.backgroundColor = {0.1f, 0.2f, 0.35f};
        camera.Owner().SetPosition({6.2f, 11, -10.2f}).LookAt({0, 0.22f, 0});
        Object::Create("sun")
            .SetRotation(Euler(55, -30, 0))
            .Add<Light>(
                LightSettings{.type = LightType::Directional, .intensity = 2, .shadows = true, .shadowStrength = 0.5f});
        Object::Create("glow").Add<Bloom>();
        // The cube is 0.2 high and centred at -0.1, which puts the deck's upper face at y = 0.
        AddMesh("deck", nullptr, Primitives::Cube(), Material::Lit({0.35f, 0.6f, 0.5f}, 0.2f))
            .Owner()
            .SetLocalScale({7, 0.2f, 7})
            .SetPosition({0, -0.1f, 0});
        for (int cell = 0; cell < TrackLength; ++cell) {
            track.push_back(AngleAxis(360.f * static_cast<float>(cell) / TrackLength, Axis::Up) * Vec3{3, 0, 0});
        }
    }

    /// For pictures of small things.
    void LookClosely(Vec3 point, float distance) {
        // Backs away from the point along the present line of sight, so the angle stays and the
        // point comes to the middle of the picture.
        camera.Owner().SetPosition(point - camera.Owner().Forward() * distance);
    }

    Camera& camera = Object::Create("camera").Add<Camera>();
    /// Runs the tasks under test.
    Component& host = Object::Create("host").Add<Component>();
    std::vector<Vec3> track;
};

}  // namespace ludo
