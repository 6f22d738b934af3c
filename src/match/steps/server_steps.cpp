/*
 * Turns the server's throws, moves and polled snapshots into what the board shows. Acts enter one
 * queue, and a single coroutine takes them in order, animating them or, in a backlog, applying
 * them at once; each act ends by setting the phase and the controls for what comes next. A polled
 * change is first explained as acts and played the same way, and if that fails the board jumps to
 * the snapshot. While `draining` is set, polls leave the planes and the phase alone, but CatchUp
 * and StopPlayback may still interrupt.
 */
#include "match/steps/server_steps.h"

#include <algorithm>

#include "audio/ludo_sfx.h"
#include "board/guess_panel.h"
#include "board/seat_colors.h"
#include "engine/core/log.h"
#include "engine/core/scope_exit.h"
#include "match/match_hooks.h"
#include "match/rules/ludo_rules.h"
#include "match/steps/inference.h"
#include "match/steps/move_playback.h"

namespace ludo {
namespace {

constexpr std::size_t MostAnimated = 2;
constexpr double PassSeconds = 0.45;

/// A snapshot without sixteen planes is sound: it still tells whose turn it is.
bool IsSound(const MatchSnapshot& snapshot) {
    const auto valid = [](const PlaneState& plane) { return LudoRules::IsValid(plane); };
    if (IsSeat(snapshot.turn) && std::ranges::all_of(snapshot.planes, valid)) return true;
    Log::Warn("[Ludo] Dropped a malformed snapshot of step {}", snapshot.step);
    return false;
}

// CatchUp reads the end of the match off the planes with this, since a snapshot brings no winning
// move to announce it.
bool HasWinner(const Planes& planes) {
    return std::ranges::any_of(std::views::iota(0, SeatCount),
                               [&](int seat) { return LudoRules::HasWon(planes, seat); });
}

/// The die would take 0 as leave to pick a flight of its own.
int SeedOf(const ThrowAct& act) {
    return std::max(act.seed, 1);
}

}  // namespace

void ServerSteps::Accept(ServerAct act) {
    if (!std::visit([](const auto& each) { return IsValid(each); }, act)) {
        Log::Warn("[Ludo] Dropped a malformed throw or move");
        return;
    }
    acts.push_back(std::move(act));
    // A running drain finds the new act when it next looks at the queue, so a task starts only if
    // none is running.
    StartDrain();
}

void ServerSteps::PlayPolled(const MatchSnapshot& snapshot, int stepWas) {
    if (PlayingBack() || !IsSound(snapshot)) return;
    std::vector<ServerAct> explained;
    if (const std::optional<Planes> after = LudoRules::ToPlanes(snapshot.planes)) {
        const auto movesHere = [this](int seat, int face) { return MovesHere(seat, face); };
        explained = Inference::ExplainStep(board.state.planes, *after, snapshot, stepWas, movesHere);
    }
    // Either no acts account for the change or the snapshot lacks a full set of planes, so the
    // board jumps instead of animating.
    if (explained.empty()) return CatchUp(snapshot);
    acts.assign(explained.begin(), explained.end());
    StartDrain();
}

void ServerSteps::CatchUp(const MatchSnapshot& snapshot) {
    if (!IsSound(snapshot)) return;
    Interrupt();
    board.controls.Disarm();
    // A snapshot without a full set of planes keeps those already shown and still updates the dice
    // and the turn.
    board.state.planes = LudoRules::ToPlanes(snapshot.planes).value_or(board.state.planes);
    board.stage.pieces.JumpTo(board.state.planes);
    board.state.dice = snapshot.dice;
    if (HasWinner(board.state.planes)) return EndMatch();
    if (snapshot.WaitsForPick() && IsFace(snapshot.dice)) {
        AwaitPick(snapshot.turn, MovesHere(snapshot.turn, snapshot.dice));
    } else {
        AwaitRoll(snapshot.turn);
    }
    // Settles the case where the server waits for a pick but gives no valid face: the phase is
    // then Roll, while the controls must wait for a pick so that NoteServer can offer the moves
    // once the face is known.
    ArmControls(snapshot);
}

void ServerSteps::NoteServer(const MatchSnapshot& snapshot) {
    // The room runs on for a moment after the winning move, with the turn still on the winner.
    if (!IsSound(snapshot) || board.state.phase == TurnPhase::Over) return;
    // Done even during playback. The dice, the phase and the offer have to wait, or they would
    // overwrite what the animation is showing.
    ArmControls(snapshot);
    if (PlayingBack()) return;
    if (IsFace(snapshot.dice)) board.state.dice = snapshot.dice;
    if (!board.controls.MyPickReady() || !IsFace(board.state.dice)) return;

    // The throw may never have been shown, and a card bound since then may allow another take-off.
    std::vector<LudoMove> moves = MovesHere(snapshot.turn, board.state.dice);
    // An unchanged offer is left alone, so that repeated polls do not show it again.
    if (board.state.phase != TurnPhase::Pick || moves != board.offer.Options())
        AwaitPick(snapshot.turn, std::move(moves));
}

void ServerSteps::StopPlayback() {
    // Read before Interrupt, which stops the task that keeps the flag raised.
    const bool cutShort = PlayingBack();
    Interrupt();
    board.controls.Disarm();
    if (!cutShort) return;
    // A move cut off midway can leave a plane between cells.
    board.stage.pieces.JumpTo(board.state.planes);
    board.state.phase = TurnPhase::Roll;
}

// Stops the task first, so that it cannot go on driving the offer, the close-up and the dice while
// they are being reset.
void ServerSteps::Interrupt() {
    drain.Stop();
    board.offer.Withdraw();
    if (board.stage.closeUp) board.stage.closeUp->Cancel();
    LudoDie::HaltAll();
    LudoDie::ClearPopups();
}

void ServerSteps::StartDrain() {
    if (!draining) drain = board.host.Run(Drain());
}

Task ServerSteps::Drain() {
    const auto busy = Raise(draining);
    // Matters when the drain is stopped midway: the acts left over belong to a course of play that
    // the board has abandoned.
    const ScopeExit dropRest{[this] { acts.clear(); }};
    while (!acts.empty()) {
        // Counted while the current act is still queued: of five waiting, three are snapped (at
        // sizes 5, 4 and 3) and the last two are animated.
        const bool behind = acts.size() > MostAnimated;
        const ServerAct act = std::move(acts.front());
        acts.pop_front();
        board.offer.Withdraw();
        board.controls.Hold();
        if (behind) {
            std::visit([this](const auto& each) { SnapAct(each); }, act);
        } else {
            co_await std::visit([this](const auto& each) { return Play(each); }, act);
        }
    }
}

Task ServerSteps::Play(ThrowAct act) {
    Begin(BoardState::Verb::Throw, act.seat);
    const bool mine = act.seat == MatchHooks::MySeat;
    if (mine) board.pack.EndEscorts();
    if (board.stage.die) {
        LudoDie::ForceFace = act.face;
        co_await board.stage.die->Throw(SeatColors[act.seat], SeedOf(act));
    }
    NoteRoll(act);

    if (act.passes) {
        LudoSfx::Pass();
        co_await Seconds(PassSeconds);
        AwaitRoll(act.nextTurn);
    } else if (mine) {
        // The viewer's cards may allow moves that the act does not list. EndEscorts has already
        // run, so an escort that ended with this throw no longer counts.
        AwaitPick(act.seat, LudoRules::WithPack(act.moves, board.state.planes, act.seat, act.face, board.pack.Cards()));
    } else {
        AwaitPick(act.seat, act.moves);
    }
}

Task ServerSteps::Play(MoveAct act) {
    Begin(BoardState::Verb::Move, SeatOf(act.move.plane));
    board.state.dice = act.move.dice;
    // Must come before the playback, which changes the planes as it goes: ForgetUsed needs them as
    // they were before the move.
    NoteUsed(act);
    MovePlayback playback{board.state, board.stage, act};
    co_await playback.Play();
    EndMove(act);
}

void ServerSteps::SnapAct(const ThrowAct& act) {
    if (board.stage.die) board.stage.die->Settle(SeedOf(act), act.face);
    NoteRoll(act);
    if (act.passes) {
        AwaitRoll(act.nextTurn);
    } else {
        // No moves are offered, because at least two more acts are waiting and the next one
        // withdraws the offer at once.
        AwaitPick(act.seat, {});
    }
}

void ServerSteps::SnapAct(const MoveAct& act) {
    NoteUsed(act);
    if (act.captured) {
        for (const int victim : *act.captured) MatchHooks::NoteFeed(SeatOf(act.move.plane), CaptureLine(victim));
    }
    board.state.planes = act.planes.value_or(board.state.planes);
    board.stage.pieces.JumpTo(board.state.planes);
    EndMove(act);
}

void ServerSteps::Begin(BoardState::Verb verb, int seat) {
    board.state.phase = TurnPhase::Anim;
    board.state.playingVerb = verb;
    board.state.seat = seat;
}

void ServerSteps::NoteRoll(const ThrowAct& act) {
    board.state.dice = act.face;
    int& firstFace = board.state.firstFace[act.seat];
    if (act.first) firstFace = act.face;

    // A first throw of 6 gives "第一颗 6", and a following 3 gives "第一颗 6 · 再掷 3". If the first face
    // was never seen it is 0, and the line is just "再掷 3".
    std::string line = firstFace > 0 ? fmt::format("第一颗 {}", firstFace) : "";
    if (!act.first) line += fmt::format("{}再掷 {}", line.empty() ? "" : " · ", act.face);
    if (act.passes) line += " · 过";
    MatchHooks::NoteFeed(act.seat, line);
    if (GuessPanel* panel = GuessPanel::Live()) panel->NoteRoll(act.seat, act.face, act.first);
}

void ServerSteps::NoteUsed(const MoveAct& act) {
    if (act.used.empty()) return;
    board.pack.ForgetUsed(board.state.planes, act.move, act.used);
    MatchHooks::NoteFeed(SeatOf(act.move.plane), act.used);
    if (GuessPanel* panel = GuessPanel::Live()) panel->ShowSkill("");
}

void ServerSteps::EndMove(const MoveAct& act) {
    if (act.won) {
        EndMatch();
    } else {
        AwaitRoll(act.nextTurn);
    }
}

void ServerSteps::EndMatch() {
    board.state.phase = TurnPhase::Over;
    board.controls.Disarm();
}

void ServerSteps::AwaitRoll(int seat) {
    board.state.phase = TurnPhase::Roll;
    board.state.seat = seat;
    board.controls.AwaitRoll(seat);
}

// Shows the moves of whichever seat is to pick; the controls decide whether the viewer may answer,
// by comparing that seat with the viewer's.
void ServerSteps::AwaitPick(int seat, std::vector<LudoMove> moves) {
    board.state.phase = TurnPhase::Pick;
    board.state.seat = seat;
    board.offer.Show(std::move(moves));
    board.controls.AwaitPick(seat);
}

// Touches neither the phase nor the offer, which is what lets NoteServer call it in the middle of
// an animation.
void ServerSteps::ArmControls(const MatchSnapshot& snapshot) {
    if (snapshot.WaitsForPick()) {
        board.controls.AwaitPick(snapshot.turn);
    } else {
        board.controls.AwaitRoll(snapshot.turn);
    }
}

std::vector<LudoMove> ServerSteps::MovesHere(int seat, int face) const {
    return board.pack.MovesHere(board.state.planes, seat, face);
}

}  // namespace ludo
