/*
 * Flies four flat pictures on an ellipse in front of the camera. Show builds the missing quads and
 * makes them active. Place computes their poses afresh from the clock and the camera, so it must
 * run again whenever either has moved on.
 */
#include "board/sky_pilots.h"

#include <fmt/format.h>

#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "look/pictures.h"

namespace ludo {
namespace {

constexpr float Distance = 58;
constexpr double RadiansPerSecond = 0.35;
/// Shares of half the view.
constexpr Vec2 Orbit{0.78f, 0.55f};
constexpr float LeaderSize = 0.34f;
constexpr float WingmanSize = 0.26f;
/// How far along its way a pilot looks, in radians.
constexpr float LookAhead = 0.15f;

}  // namespace

void SkyPilots::Show(Object& host) {
    const std::array pictures{LudoLoginArt::Frog(), LudoLoginArt::Rabbit(), LudoLoginArt::Fox(),
                              LudoLoginArt::Hamster()};
    for (std::size_t i = 0; i < pilots.size(); ++i) {
        // A pilot that exists is kept, and one whose picture is missing is left out but tried
        // again at the next Show.
        if (pilots[i] || !pictures[i]) continue;
        MeshRenderer& pilot =
            AddMesh(fmt::format("夜空飞机{}", i), &host, Primitives::Quad(), Material::Transparent(pictures[i]));
        pilot.NoShadows();
        pilots[i] = pilot.Owner();
    }
    SetShown(true);
}

void SkyPilots::Hide() {
    SetShown(false);
}

void SkyPilots::SetShown(bool on) {
    shown = on;
    for (const auto& pilot : pilots) {
        if (pilot) pilot->SetActive(on);
    }
}

void SkyPilots::Place(const Camera& camera) const {
    if (!shown) return;
    // Half the height of the view at Distance; a 60 degree field of view gives 58 * tan 30, about
    // 33.5.
    const float halfHeight = Distance * std::tan(camera.fieldOfView * DegToRad / 2);
    const Vec2 radii = Orbit * Vec2{camera.Aspect(), 1} * halfHeight;
    const auto onOrbit = [&](float angle) { return radii * Vec2{std::cos(angle), std::sin(angle)}; };
    const Object& eye = camera.Owner();

    for (std::size_t i = 0; i < pilots.size(); ++i) {
        if (!pilots[i]) continue;
        // Pilots sit a quarter turn apart, and a lap takes Tau / 0.35, about 18 seconds.
        const float angle = Repeat(static_cast<double>(i) * Pi / 2 + RadiansPerSecond * Clock::Now(), Tau);
        const Vec2 spot = onOrbit(angle);
        const Vec2 step = onOrbit(angle + LookAhead) - spot;
        // The pictures face left. Mirroring them, rather than turning them over, keeps them upright both ways.
        const float heading = step.x < 0 ? -1 : 1;
        // The absolute value keeps the climb within 90 degrees either way; heading then flips its
        // sign along with the mirrored picture.
        const float climb = std::atan2(step.y, std::abs(step.x)) * RadToDeg;
        const float size = (i == 0 ? LeaderSize : WingmanSize) * halfHeight;
        pilots[i]
            ->SetPosition(eye.Position() + eye.Rotation() * Vec3{spot, Distance})
            .SetRotation(eye.Rotation() * AngleAxis(heading * climb, Axis::Forward))
            .SetLocalScale({-heading * size, size, 1});
    }
}

}  // namespace ludo
