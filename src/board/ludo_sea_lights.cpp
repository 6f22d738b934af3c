/*
 * Finds lamps by the names of their objects, gives each group a shared material, and animates them
 * one by one through overrides. Build gathers a lane for each seat and the runway lamps.
 * LateUpdate sends a pulse along the lanes and a gentle swell over the runway. A lamp's place in
 * its list sets its timing, so the order of collection matters.
 */
#include "board/ludo_sea_lights.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/board_parts.h"
#include "look/painting.h"
#include "match/rules/ludo_rules.h"

namespace ludo {
namespace {

using Lamps = std::vector<Ref<Renderer>>;

constexpr std::string_view RunwayLampPrefix = "跑道点_";
constexpr Color RunwayLight{0.96f, 0.96f, 0.94f};
constexpr float DimmestEmission = 0.15f;
/// Lifts the head of the pulse into the bloom, so that it shows under the sun.
constexpr float Glare = 2.6f;

Lamps Collect(Object& board, std::string_view prefix) {
    Lamps lamps;
    for (Renderer* renderer : board.AllInChildren<Renderer>()) {
        if (renderer->Owner().Name().starts_with(prefix)) lamps.emplace_back(renderer);
    }
    return lamps;
}

Lamps CollectLane(Object& board, int seat) {
    Lamps lamps = Collect(board, BoardParts::Lane(seat));
    // The pulse follows this order. Names compare as text, so numbers in them count upwards only
    // if they are equally wide. The two arrows are added after the sorting and take the last
    // places.
    std::ranges::sort(lamps, {}, [](const Ref<Renderer>& lamp) -> const std::string& { return lamp->Owner().Name(); });
    for (const int cell : {LudoRules::SeaFrom[seat], LudoRules::SeaTo[seat]}) {
        const Object* arrow = board.FindDeep(fmt::format("{}{}", BoardParts::SeaArrowPrefix, cell));
        if (Renderer* renderer = arrow ? arrow->Get<Renderer>() : nullptr) lamps.emplace_back(renderer);
    }
    return lamps;
}

void Dress(const Lamps& lamps, Color color, float smoothness, Color emission) {
    // One material serves the whole group; whatever differs between lamps has to go through the
    // overrides.
    const MaterialPtr material = Material::Lit(color, smoothness, 0.02f);
    material->emission = emission;
    material->reflections = 0.2f;
    for (const auto& lamp : lamps) {
        lamp->SetMaterial(material);
        lamp->castShadows = false;
    }
}

void Glow(const Ref<Renderer>& lamp, Color color, float amount, float brightestEmission) {
    // An empty reference is passed over but keeps its place, so the timing of the other lamps
    // holds.
    if (!lamp) return;
    const Color light = color.Lightened(0.35f);
    lamp->overrides.color = Lerp(color, light, 0.25f * amount + 0.2f);
    lamp->overrides.emission = light * Lerp(DimmestEmission, brightestEmission, amount);
}

/// A sine that runs from 0 to 1.
float Swell(double radians) {
    return static_cast<float>(0.5 + 0.5 * std::sin(radians));
}

/// A flicker, and over it the pulse that runs along a lane of `count` lamps.
float Chase(int lamp, int count, double now) {
    const auto length = static_cast<float>(count);
    // The pulse moves 3.4 / 0.72, about 4.7 lamps a second, and comes back to a lamp after count /
    // 3.4 seconds: about 2.9 s for ten lamps.
    const float phase = Repeat(3.4 * now - 0.72 * lamp, length);
    // Measures to the nearer end of the cycle, so a lamp brightens before the head and fades
    // behind it. With ten lamps, phases 0.575 and 9.425 both give 0.5, and a quarter of the way to
    // full light.
    const float distance = Clamp01(std::min(phase, length - phase) / 1.15f);
    return Lerp(0.15f + 0.1f * Swell(2.1 * now + lamp), 1, Square(1 - distance));
}

}  // namespace

LudoSeaLights& LudoSeaLights::Build(Object& board, const SeatPalette& seatColors) {
    auto& lights = Object::Create("过海灯光").Add<LudoSeaLights>();
    for (int seat = 0; seat < SeatCount; ++seat) {
        const Color color = seatColors[seat];
        lights.lanes[seat] = {CollectLane(board, seat), color};
        Dress(lights.lanes[seat].arrows, color.Lightened(0.45f), 0.78f, color.Lightened(0.35f) * 1.6f);
    }
    lights.runwayLamps = Collect(board, RunwayLampPrefix);
    Dress(lights.runwayLamps, {0.94f, 0.94f, 0.92f}, 0.55f, {0.35f, 0.34f, 0.3f});
    return lights;
}

void LudoSeaLights::LateUpdate() {
    const double now = Clock::Now();
    for (const Lane& lane : lanes) {
        const int count = static_cast<int>(lane.arrows.size());
        // An empty lane never reaches Chase, which needs a count above zero to wrap its phase.
        for (int i = 0; i < count; ++i) Glow(lane.arrows[i], lane.color, Chase(i, count, now), 0.85f * Glare);
    }
    for (int i = 0; i < std::ssize(runwayLamps); ++i) {
        // The amount stays between 0.22 and 0.4, so the runway glows more calmly than the head of
        // a pulse.
        Glow(runwayLamps[i], RunwayLight, 0.22f + 0.18f * Swell(0.55 * i + 1.6 * now), 0.55f);
    }
}

}  // namespace ludo
