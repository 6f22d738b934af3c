/*
 * Flies the ship of an airdrop along a path that depends only on its age: in from the side, round
 * the board, down to a hover above the landing cell, and away. Fly sets the ship, its beam and its
 * wake for one moment, with no memory of earlier frames, so a drop that is first heard of late
 * joins in the right place. StarDrop hangs the chest on Hook, and must call Fly first in each
 * frame.
 */
#include "board/effects/star_ship.h"

#include "board/effects/star_drop_art.h"
#include "engine/render/camera.h"

namespace ludo {
namespace {

/// The ages at which the stages of the flight begin.
constexpr float Circling = 0.8f, Descending = 4.2f, Beaming = 4.94f, Leaving = 6.2f;
constexpr float HoverHeight = 1.86f;
/// The highest that it flies, as a share of the screen's height.
constexpr float Ceiling = 0.806f;

constexpr Color IonBlue{0.1f, 0.93f, 1, 0.55f};
constexpr int TrailPoints = 38;
constexpr float TrailStepSeconds = 0.021f;

Vec3 Flight(float t, Vec3 center, Vec3 target) {
    // Two whole turns, so the circling ends where it began, at center + (-3.45, 2.25, 0), and the
    // descent starts from there.
    const float angle = 2 * Tau * InverseLerp(Circling, Descending, t);
    const Vec3 orbit =
        center + Vec3{-3.45f * std::cos(angle), 2.25f + 0.19f * std::sin(2 * angle), 2.42f * std::sin(angle)};
    if (t < Descending) return Lerp(center + Vec3{-10, 3, 1}, orbit, SmoothStep(t / Circling));

    const Vec3 hover = target + Axis::Up * HoverHeight;
    if (t < StarShip::Arrived) return Lerp(orbit, hover, SmoothStep(InverseLerp(Descending, StarShip::Arrived, t)));
    // The square lets it leave slowly and gather speed.
    return hover + Vec3{10, 3, 1} * Square(InverseLerp(Leaving, StarShip::Gone, t));
}

Vec3 KeptOnScreen(Vec3 point, const Camera* camera) {
    if (!camera) return point;
    const Vec3 seen = camera->WorldToViewport(point);
    // Only the height on the screen is lowered; the distance from the camera stays.
    return seen.y > Ceiling ? camera->ViewportToWorld({seen.x, Ceiling, seen.z}) : point;
}

}  // namespace

StarShip::StarShip(StarDropArt& art, Object& parent) : ship(art.AddShip(parent).SetLocalScale(1.62f)) {
    LineRenderer& cone = art.Stroke(parent, "牵引光", 2, 0.32f, IonBlue);
    cone.endWidth = 0.98f;
    cone.overrides.values.Set("_Fade", 0.2f);
    beam = cone.Owner();

    LineRenderer& wake = art.Stroke(parent, "星轨", TrailPoints, 0.076f, IonBlue);
    wake.endWidth = 0.009f;
    wake.endColor = {0.98f, 0.72f, 0.14f, 0};
    trail = wake.Owner();
}

void StarShip::Fly(float t, Vec3 center, Vec3 spot) {
    const Camera* camera = Camera::Main();
    const auto positionAt = [&](float age) { return KeptOnScreen(Flight(age, center, spot), camera); };

    const Vec3 position = positionAt(t);
    const Quat tilt = AngleAxis(17, camera ? camera->Owner().Right() : Axis::Right);
    // The tilt is applied after the spin, so the ship leans the same way to the viewer while it
    // turns.
    ship->SetPosition(position).SetRotation(tilt * Euler(4, 154 * t, 6 * std::sin(4 * t)));

    beam->SetActive(t >= Beaming && t < Leaving);
    beam->Get<LineRenderer>()->points = {position + Axis::Down * 0.2f, spot};

    std::vector<Vec3>& wake = trail->Get<LineRenderer>()->points;
    // The wake is the path recomputed for earlier ages, up to 37 steps or 0.777 seconds back.
    // Point 0 is the ship itself.
    for (int i = 0; i < TrailPoints; ++i) wake[i] = positionAt(t - TrailStepSeconds * static_cast<float>(i));
}

Vec3 StarShip::Hook() const {
    return ship->Position() + Axis::Down * 0.29f;
}

}  // namespace ludo
