#include "server/game/classic_bot.h"

#include <algorithm>
#include <vector>

#include "match/rules/ludo_rules.h"

namespace ludo::server {
namespace {

/// What a plane is worth to its seat, in cells.
namespace Worth {
constexpr float Airborne = 14;
constexpr float OnRunway = Airborne + LudoRules::Lap + 14;
constexpr float Home = OnRunway + 12;
/// The share that a plane loses with each hit point, and with each enemy that could land on it.
constexpr float PerWound = 0.03f;
constexpr float PerThreat = 1.f / 6;
/// An enemy's loss counts for less than one's own gain: two other seats profit too.
constexpr float OfEnemies = 0.5f;
}  // namespace Worth

int Threats(const Planes& planes, int plane) {
    if (LudoRules::OnBirth(planes[plane])) return 0;
    int threats = 0;
    for (int other = 0; other < PieceCount; ++other) {
        threats += SeatOf(other) != SeatOf(plane) && planes[other].zone == Zone::Track &&
                   InGunRange(planes[other].cell, planes[plane].cell);
    }
    return threats;
}

float WorthOf(const Planes& planes, int plane) {
    const PlaneState& state = planes[plane];
    if (state.zone == Zone::Hangar) return 0;
    if (state.zone != Zone::Track) return state.zone == Zone::Home ? Worth::Home : Worth::OnRunway;
    const float health = 1 - Worth::PerWound * (FullHp - LudoRules::ShownHp(state));
    const float safety = std::max(0.f, 1 - Worth::PerThreat * Threats(planes, plane));
    return (Worth::Airborne + state.steps) * health * safety;
}

float Outlook(Planes planes, const LudoMove& move) {
    const int seat = SeatOf(move.plane);
    LudoRules::ResolveShot(planes, seat, move);
    LudoRules::Apply(planes, seat, move);
    float outlook = 0;
    for (int plane = 0; plane < PieceCount; ++plane) {
        outlook += WorthOf(planes, plane) * (SeatOf(plane) == seat ? 1 : -Worth::OfEnemies);
    }
    return outlook;
}

}  // namespace

LudoMove ChooseClassicMove(const Planes& planes, std::span<const LudoMove> offer) {
    std::vector<LudoMove> choices(offer.begin(), offer.end());
    for (const LudoMove& move : offer) {
        for (const int target : LudoRules::ShotTargets(planes, move.plane, move))
            choices.emplace_back(move).shot = target;
    }
    return std::ranges::max(choices, {}, [&](const LudoMove& move) { return Outlook(planes, move); });
}

}  // namespace ludo::server
