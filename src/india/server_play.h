#pragma once

#include "india/india_inference.h"
#include "india/india_play.h"
#include "india/india_records.h"

namespace ludo {

/// A match that the server runs. The board sends the viewer's throws and picks, polls for snapshots and replays what
/// happened between them. Whatever a replay shows, it ends on the snapshot's pieces, hit points and cards.
class ServerPlay final : public IndiaPlay {
public:
    ServerPlay(IndiaTable& played, IndiaStage shownOn, const IndiaSetup& setup);

    void Begin() override;
    void Update() override;

private:
    // The viewer's turn

    Task ThrowDie() override;
    Task PlayMove(IndiaMove move) override;
    Task FinishShot(IndiaMove move, int target) override { return ServerThenPlay(move, target, true); }
    bool ActsFor(int seat) const override { return seat == table.mine; }

    Task ServerThenPlay(IndiaMove move, int shot, bool picked);
    Task PlayTold(IndiaMove move, IndiaPickReply told);
    Task HopListed(int mover, std::vector<int> listed);
    IndiaArms::Shot ServerGun(const IndiaMove& move, int target);

    // Snapshots

    Task Pull();
    bool Unwelcome(const IndiaServerMatch& snapshot) const;
    void FollowRematch(const IndiaServerMatch& snapshot);
    Task Replay(IndiaServerMatch snapshot, IndiaPosition next);
    Task ReplayMove(InferredMove inferred, IndiaPosition next, HpColumn hp);
    void SnapBoard(const IndiaServerMatch& snapshot, const IndiaPosition& next);
    /// Opens the turn that the snapshot waits for.
    void TakeTurn(const IndiaServerMatch& snapshot);
    void LeaveBoard();

    std::function<void()> onExit;
    int roomId;
    int matchId;
    /// What the room knew when the board opened.
    IndiaServerMatch opening;

    double nextSync = 0;
    /// The request for a snapshot, and then its replay.
    TaskHandle poll;
    bool leaving = false;
    std::string seenStamp;
    /// The server's step that has been shown; none before the first snapshot.
    std::optional<int> caughtStep;
};

}  // namespace ludo
