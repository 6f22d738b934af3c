#pragma once

#include <gmock/gmock.h>

#include "engine/core/scene.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "support/log_watch.h"
#include "support/matchers.h"

namespace ludo {

inline constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

/// Watches the log, and leaves the scene empty.
class SceneTest : public testing::Test {
protected:
    ~SceneTest() override { Scene::Clear(); }

    LogWatch log;
};

/// A screen of 160 x 120 pixels on which a camera shows x -4..4 and y -3..3 from z -10, with exact colours on black.
class Stage : public SceneTest {
protected:
    Stage() {
        camera.Owner().SetPosition({0, 0, -10});
        camera.Settings() = {
            .orthographic = true, .orthographicSize = 3, .postProcessing = false, .antialiasing = false};
    }

    static MeshRenderer& Square(Vec3 position, MaterialPtr material, float size = 1) {
        MeshRenderer& square = AddMesh("square", nullptr, Primitives::Quad(), std::move(material));
        square.Owner().SetPosition(position).SetLocalScale(size);
        return square;
    }

    static Light& Sun(Vec3 direction) {
        Object& sun = Object::Create("sun").SetRotation(LookRotation(direction));
        return sun.Add<Light>(LightSettings{.type = LightType::Directional, .intensity = 2, .shadows = true});
    }

    void Draw() {
        graphics->Draw();
        frame = graphics->ReadFrame();
    }

    /// What the last frame shows at a point of the world.
    Color At(Vec3 point) const {
        const Vec3 pixel = camera.WorldToScreen(point);
        return frame.Get(FloorToInt(pixel.x), FloorToInt(pixel.y));
    }
    Color At(float x, float y) const { return At({x, y, 0}); }

    static inline const WindowOptions Options{.width = 160, .height = 120, .headless = true};
    std::optional<Window> window{Options};
    std::optional<Graphics> graphics{Graphics::Output::Offscreen};
    Camera& camera = Object::Create("camera").Add<Camera>();
    Bitmap frame;
};

}  // namespace ludo
