#pragma once

#include <bitset>
#include <vector>

#include "engine/core/task.h"
#include "match/board_state.h"
#include "match/stage/board_stage.h"
#include "match/steps/server_act.h"

namespace ludo {

/// Shows one move from start to end: its shot, the missiles that clear its way, its hops and its captures. It applies
/// the move to the board's planes as it goes, writes the feed, and ends on the server's planes.
class MovePlayback {
public:
    /// `played` has been checked.
    MovePlayback(BoardState& shown, BoardStage& boardStage, MoveAct played);

    /// Await it once, while this lives.
    Task Play();

private:
    void Rewind();
    void ApplyMove();
    Task PlayShot();
    Task FireShot();
    Task StrikeBomb(int cell);
    Task Travel();
    Task SendRestHome();
    Task SendHome(int plane, float seconds);
    void Finish();

    /// A card of the target's has stopped the shot.
    bool ShotBlocked() const;
    std::string ShotLine() const;
    void Feed(std::string_view line) const;
    Vec3 PositionOf(int plane) const { return stage.pieces.View(plane).Position(); }

    BoardState& state;
    BoardStage& stage;
    MoveAct act;
    LudoMove& move = act.move;
    int seat = SeatOf(move.plane);

    Planes before{};
    std::vector<int> captured;
    /// The captured planes whose way home has been shown.
    std::bitset<PieceCount> sentHome;
};

/// The feed's line about a captured plane.
std::string CaptureLine(int victim);

}  // namespace ludo
