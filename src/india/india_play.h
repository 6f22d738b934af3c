#pragma once

#include <functional>
#include <optional>

#include "india/india_pieces.h"
#include "india/india_table.h"
#include "india/status_line.h"

namespace ludo {

class IndiaHud;
class LudoDie;

/// What play is shown on. All of it outlives the play, whose tasks run on `host`.
struct IndiaStage {
    Component& host;
    IndiaPieces& pieces;
    LudoDie& die;
    IndiaHud& hud;
};

/// The turns of an India match: the viewer's taps, the timer that acts for a seat, and how throws and shots are shown.
/// Who throws and decides is up to `LocalPlay` and `ServerPlay`.
class IndiaPlay {
public:
    IndiaPlay(IndiaTable& played, IndiaStage shownOn) : table(played), stage(shownOn) {}
    virtual ~IndiaPlay() = default;

    /// Opens the first turn.
    virtual void Begin() = 0;
    /// Every frame.
    virtual void Update();

    void TapRoll();
    /// False when that piece is neither to be moved nor to be shot at now. While the target of a move that is not yet
    /// sent is awaited, a tap on another piece that may move chooses that piece instead.
    bool TapPiece(int piece);
    void ToggleAuto();

    /// The server's cards for the viewer.
    void SetPack(std::span<const SkillCard> cards);
    /// Hands the viewer's cards to the guess panel, if they have changed.
    void SyncGuessPack();
    /// What happened, on the status line: it stays up long enough to be read before the next text replaces it.
    void Tell(std::string_view text);

protected:
    static constexpr std::string_view VoidTurnText = "连续三个 6，这一轮作废";

    virtual Task ThrowDie() = 0;
    /// One of the pending moves has been chosen.
    virtual Task PlayMove(IndiaMove move) = 0;
    /// The target of the shot that follows `move` has been chosen.
    virtual Task FinishShot(IndiaMove move, int target) = 0;
    /// Whether the board's timer acts for that seat.
    virtual bool ActsFor(int seat) const = 0;

    /// Starts the timer of the seat to move.
    void Arm();
    void Disarm() { actAt.reset(); }
    /// Plays the only move at once, or waits for a choice.
    void Offer(std::vector<IndiaMove> moves, int face);
    /// Among several targets the viewer chooses, and `FinishShot` follows. Otherwise the target is known now: -1 for
    /// none.
    std::optional<int> Aim(ShotChoice choice);
    /// What follows a move: the win, another throw or the next seat. True in the last case.
    bool EndMove(int face, bool captured, bool pickedShot);
    void NextSeat(std::string_view lead);
    /// Aims the guess panel at the seat to move. Only when the turn changes: the panel's own poll corrects it in
    /// between with the server's word, which is ahead of the board while the board plays a move back.
    void ShowRoller();

    void EndEscort();
    Task ShowThrow(int seat, int face, int seed, bool first);
    /// Flies the shot. `land` runs when it arrives, and changes the table.
    Task FireShot(int mover, int target, int face, std::function<IndiaArms::Shot()> land);

    /// Where the turn stands, on the status line.
    void Say(std::string_view text);
    /// Whose throw it is, after the `lead` if there is one.
    void SayTurn(std::string_view lead = {});
    void SayPick(int face);
    void TellExtra(std::string_view card);
    std::string ThrowText(int seat, int face) const;
    std::string NoMoveText(int seat, int face) const;
    std::string WinText(int seat) const;

    IndiaTable& table;
    IndiaStage stage;

private:
    void Act();
    void Commit(IndiaMove move);
    void Shoot(int target);
    void ShowStatus();

    /// When the board acts for the seat to move.
    std::optional<double> actAt;
    StatusLine status;
    /// What the status line shows now.
    std::string statusShown;
};

}  // namespace ludo
