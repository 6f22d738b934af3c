#pragma once

#include <array>
#include <optional>
#include <span>

#include "board/hp_bar.h"
#include "india/india_placement.h"
#include "india/rules/india_arms.h"

namespace ludo {

/// The sixteen elephants with their shadows and hit-point bars. They stay where they were last put, whatever the rules
/// have decided since.
class IndiaPieces {
public:
    /// Lays them out under the host's object; lift-offs run as its tasks.
    IndiaPieces(Component& taskHost, const IndiaPosition& position);

    /// By piece.
    std::span<const Ref<Object>> Views() const { return views; }
    /// The piece that `object` is or belongs to, if any.
    std::optional<int> PieceOf(const Object& object) const;
    /// The cells that they are seen on.
    const IndiaPosition& Standing() const { return standing; }
    /// The piece that is on its way, if any.
    std::optional<int> Hopping() const { return hopping; }

    /// Puts every piece on its cell at once, the `choices` enlarged. One that is no longer home comes back from the
    /// sky.
    void Arrange(const IndiaPosition& position, PieceSet choices = {});
    /// Lets the pieces that are home rise from the board, each `stagger` seconds after the piece before it.
    void LiftFinished(float stagger);
    /// Both for every frame, after the pieces and the camera have moved.
    void PlaceShadows() const;
    void SyncBars(const IndiaPosition& position, const IndiaArms& arms);

    /// Walks a piece cell by cell. One that reaches the centre lifts off.
    Task Follow(IndiaMove move);
    /// The mover's missile, and then the victims' way to their hangars. Nothing without victims.
    Task Strike(int mover, std::vector<int> victims);
    Task HopHome(int piece);

    void TurnTowards(int piece, int target) const;
    Vec3 Muzzle(int piece) const;
    Vec3 AimPoint(int piece) const;

private:
    Task Hop(int piece, IndiaPiece to);
    void Lift(int piece, float delay);
    Task Ascend(int piece, float delay) const;

    Component& host;
    std::array<Ref<Object>, PieceCount> views;
    std::array<Ref<Object>, PieceCount> shadows;
    std::array<HpBar, PieceCount> bars;
    std::array<TaskHandle, PieceCount> ascents;
    IndiaPosition standing;
    PieceSet lifted;
    std::optional<int> hopping;
};

}  // namespace ludo
