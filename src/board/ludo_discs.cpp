/*
 * Puts the dots under one instance and drives them from two marks, the end time of a flash and a
 * parked flag. The static calls only write these marks into the discs built last, and do nothing
 * before Build has run. LateUpdate turns them into colour, emission and lamp light each frame, and
 * a parked dot ignores its flash.
 */
#include "board/ludo_discs.h"

#include "board/board_parts.h"
#include "look/painting.h"
#include "match/rules/ludo_rules.h"

namespace ludo {
namespace {

/// Seconds that a flashed dot takes to fade.
constexpr float Hold = 0.38f;
constexpr Color Rest{0.94f, 0.94f, 0.93f};
/// The dots are nearly white at rest, so a lit one shows only by blooming.
constexpr float Glare = 3;
constexpr float BlinkSeconds = 0.72f;
constexpr float BlinkOnSeconds = 0.3f;

bool OnTrack(int cell) {
    return cell >= 0 && cell < TrackLength;
}

}  // namespace

LudoDiscs& LudoDiscs::Build(Object& board) {
    auto& discs = Object::Create("圆饼高亮").Add<LudoDiscs>();
    for (int cell = 0; cell < TrackLength; ++cell) {
        Object* part = board.Find(BoardParts::TrackDot(cell));
        Renderer* renderer = part ? part->Get<Renderer>() : nullptr;
        // A cell without a rendered dot keeps an empty entry. It can still be marked, but
        // LateUpdate skips it.
        if (!renderer) continue;
        renderer->SetMaterial(Material::Lit(Rest, 0.58f, 0.02f));
        renderer->castShadows = false;

        Dot& dot = discs.dots[cell];
        dot.renderer = renderer;
        dot.lamp = part->AddChild("白点灯")
                       .SetLocalPosition({0, 0.08f, 0})
                       .Add<Light>(LightSettings{.intensity = 0, .range = 0.14f});
        dot.lamp->SetEnabled(false);
    }
    live = discs;
    return discs;
}

void LudoDiscs::FlashTrack(int cell) {
    if (live && OnTrack(cell)) live->dots[cell].flashUntil = Clock::Now() + Hold;
}

void LudoDiscs::ShowParked(std::span<const PlaneState> planes) {
    if (!live) return;
    // The list is the whole state, so marks of planes that have moved on must go first.
    for (Dot& dot : live->dots) dot.parked = false;
    for (const PlaneState& plane : planes) {
        if (plane.zone == Zone::Track && !LudoRules::OnBirth(plane) && OnTrack(plane.cell)) {
            live->dots[plane.cell].parked = true;
        }
    }
}

void LudoDiscs::LateUpdate() {
    const double now = Clock::Now();
    const float blink = Repeat(now, BlinkSeconds) < BlinkOnSeconds ? 1 : 0.08f;
    for (const Dot& dot : dots) {
        if (!dot.renderer) continue;
        // Squaring makes the fade quick at first: 0.19 s after the flash half the time is left,
        // and the dot is a quarter lit.
        const float lit = dot.parked ? blink : Square(Clamp01(static_cast<float>(dot.flashUntil - now) / Hold));
        dot.renderer->overrides.color = Rest.Lightened(0.35f * lit);
        dot.renderer->overrides.emission = Color::White * (0.42f * lit * Glare);
        dot.lamp->intensity = 0.18f * lit;
        dot.lamp->SetEnabled(lit > 0.05f);
    }
}

}  // namespace ludo
