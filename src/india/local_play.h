#pragma once

#include "india/india_play.h"

namespace ludo {

/// A match with no server behind it: the board throws the die, applies the rules and plays the other seats.
class LocalPlay final : public IndiaPlay {
public:
    LocalPlay(IndiaTable& played, IndiaStage shownOn, const IndiaSetup& setup)
        : IndiaPlay(played, shownOn), nextFace(setup.localDie) {}

    void Begin() override;

private:
    Task ThrowDie() override;
    Task PlayMove(IndiaMove move) override;
    Task FinishShot(IndiaMove move, int target) override;
    bool ActsFor(int) const override { return true; }

    /// The walk, its captures and its extra moves.
    Task Travel(IndiaMove move);
    Task Bonus(int piece, std::string_view card);
    Task ShootAndEnd(IndiaMove move, int target, bool picked);
    void BeginTurn();

    std::function<int()> nextFace;
    /// What a third six goes back to.
    IndiaPosition turnStart;
    /// Those already thrown in this turn.
    int sixes = 0;
    /// The move being played sent an enemy home.
    bool captured = false;
};

}  // namespace ludo
