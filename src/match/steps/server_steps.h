#pragma once

#include <deque>

#include "engine/core/component.h"
#include "match/board_state.h"
#include "match/pick_offer.h"
#include "match/records.h"
#include "match/stage/board_stage.h"
#include "match/steps/server_act.h"
#include "match/turn_controls.h"
#include "match/viewer_pack.h"

namespace ludo {

/// Brings the board to where the server is. Throws and moves wait in a queue and play one at a time; of a backlog only
/// the newest two are animated. LudoMatch's operations of the same names say what each is for.
class ServerSteps {
public:
    /// What it drives; all of it outlives this. Its task runs on `host`.
    struct Board {
        Component& host;
        BoardState& state;
        BoardStage& stage;
        PickOffer& offer;
        TurnControls& controls;
        ViewerPack& pack;
    };

    explicit ServerSteps(Board driven) : board(driven) {}

    bool PlayingBack() const { return draining; }

    /// Queues an act from the match channel, unless it is malformed.
    void Accept(ServerAct act);
    void PlayPolled(const MatchSnapshot& snapshot, int stepWas);
    void CatchUp(const MatchSnapshot& snapshot);
    void NoteServer(const MatchSnapshot& snapshot);
    void StopPlayback();

private:
    void StartDrain();
    Task Drain();
    void Interrupt();

    Task Play(ThrowAct act);
    Task Play(MoveAct act);
    /// Applies an act at once.
    void SnapAct(const ThrowAct& act);
    void SnapAct(const MoveAct& act);

    void Begin(BoardState::Verb verb, int seat);
    void NoteRoll(const ThrowAct& act);
    void NoteUsed(const MoveAct& act);
    void EndMove(const MoveAct& act);
    void EndMatch();
    void AwaitRoll(int seat);
    void AwaitPick(int seat, std::vector<LudoMove> moves);
    void ArmControls(const MatchSnapshot& snapshot);
    std::vector<LudoMove> MovesHere(int seat, int face) const;

    Board board;
    std::deque<ServerAct> acts;
    TaskHandle drain;
    bool draining = false;
};

}  // namespace ludo
