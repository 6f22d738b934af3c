#include "match/stage/hp_bars.h"

#include "match/rules/ludo_rules.h"

namespace ludo {
namespace {

constexpr float OverPilot = 0.74f;
constexpr float OverPlane = 0.46f;
/// A piece this near to its hangar spot is parked.
constexpr float ParkedWithin = 0.4f;

/// A plane whose state is already off the board keeps its bar while its piece is still under way.
int PipsToFill(const Pieces& pieces, int plane, const PlaneState& state) {
    const Object& view = pieces.View(plane);
    if (!view.ActiveInHierarchy()) return 0;
    if (const int hp = LudoRules::ShownHp(state); hp > 0) return hp;
    return Length(view.Position() - pieces.HangarSpot(plane)) > ParkedWithin ? Clamp(state.hp, 0, FullHp) : 0;
}

}  // namespace

void HpBars::Sync(const Pieces& pieces, const Planes& planes) {
    for (int plane = 0; plane < PieceCount; ++plane) {
        // A target that has grown would otherwise hide the very bar that it is chosen by.
        const float growth = pieces.View(plane).LocalScale().y / pieces.PieceScale(plane).y;
        const float height = growth * (pieces.HasPilot(plane) ? OverPilot : OverPlane);
        bars[plane].Show(PipsToFill(pieces, plane, planes[plane]), pieces.View(plane).Position() + Axis::Up * height);
    }
}

}  // namespace ludo
