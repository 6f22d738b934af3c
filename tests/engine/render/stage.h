#pragma once

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"

namespace ludo {

inline constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

inline void PrintTo(Color color, std::ostream* out) {
    *out << fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

MATCHER_P(Shows, wanted, "") {
    const Color off = arg - wanted;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.015f;
}

MATCHER_P(IsAt, wanted, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return Length(arg - wanted) < 2e-3f;
}

/// Collects warnings and errors for as long as it lives, and leaves the scene empty.
class SceneTest : public testing::Test {
protected:
    SceneTest() {
        Log::Listen([this](Log::Level level, std::string_view line) {
            if (level != Log::Level::Info) complaints.emplace_back(line);
        });
    }
    ~SceneTest() override {
        Scene::Clear();
        Log::Listen({});
    }

    std::vector<std::string> complaints;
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
