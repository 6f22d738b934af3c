/*
 * Plays a match that the server decides, keeping the local table in step with it. The viewer's
 * throws and picks go out as requests, and what the others do arrives in polled snapshots. `Pull`
 * fetches one, `Replay` shows how the table got there, `SnapBoard` overwrites the table with it,
 * and `TakeTurn` opens the next action. `caughtStep` and `seenStamp` mark how far the board has
 * been shown. Polls are not started while the table is busy, so a snapshot does not cut into a
 * throw or a walk.
 */
#include "india/server_play.h"

#include <algorithm>

#include <fmt/format.h>

#include "audio/ludo_sfx.h"
#include "audio/ludo_voice.h"
#include "engine/core/scope_exit.h"
#include "engine/core/utf.h"
#include "guess/ludo_guess_ui.h"
#include "india/rules/india_turn.h"
#include "panel/india_hud.h"
#include "session/current_room.h"
#include "session/match_api.h"

namespace ludo {
namespace {

using Shot = IndiaArms::Shot;

constexpr double FirstPollSeconds = 0.6;
constexpr double PollSeconds = 0.8;
constexpr std::string_view NotYours = "不是你";

/// Why the request failed, if it did. Anything but JSON is a refusal.
std::optional<std::string> Failure(const Reply& reply) {
    const std::string body = Utf::Trim(reply.body);
    // A successful status is not enough: a web page sent in place of data counts as a failure too.
    if (reply.ok && (body.starts_with('{') || body.starts_with('['))) return std::nullopt;
    const std::string words = RefusalWords(reply.status, reply.body);
    return words.empty() ? "网络没接上" : words;
}

}  // namespace

ServerPlay::ServerPlay(IndiaTable& played, IndiaStage shownOn, const IndiaSetup& setup)
    : IndiaPlay(played, shownOn), onExit(setup.onExit), roomId(setup.roomId), matchId(setup.matchId) {
    opening.planes = setup.livePlanes;
    opening.turn = setup.liveTurn;
    opening.playPhase = setup.livePhase;
    opening.dice = setup.liveDice;
}

void ServerPlay::Begin() {
    nextSync = Clock::Now() + FirstPollSeconds;
    // The room may not have known the pieces yet, in which case the board opens as a new match.
    // The snap comes first because the turn's text and action are read from the table.
    SnapBoard(opening, opening.Position().value_or(IndiaRules::NewMatch()));
    SayTurn();
    TakeTurn(opening);
}

void ServerPlay::Update() {
    // `poll` covers the request and its replay, so two snapshots are never replayed at once.
    if (!poll.Running() && !leaving && !table.Busy() && Clock::Now() >= nextSync) poll = stage.host.Run(Pull());
    IndiaPlay::Update();
}

Task ServerPlay::ThrowDie() {
    // A slow answer to it would tell of the time before this throw.
    poll.Stop();
    // The flag stays raised for as long as this guard lives, so every way out of the coroutine
    // lowers it.
    const auto throwing = Raise(table.rolling);
    const Reply reply = co_await MatchApi::Roll(matchId);
    if (const auto error = Failure(reply)) {
        stage.hud.Guess().Tell(*error);
        Say(PlayerText(*error, {}));
        // A refused throw has changed nothing, so the viewer is allowed to try again.
        Arm();
        if (Contains(*error, NotYours) || CurrentRoom::Lost(*error)) LeaveBoard();
        co_return;
    }
    const int face = ParseJson<IndiaRollReply>(reply.body).value_or(IndiaRollReply{}).dice;
    // A reply that cannot be parsed becomes an empty record and has to pass the same test as a
    // real one.
    if (!IsFace(face)) {
        Say("骰子没有掷出来");
        Arm();
        co_return;
    }
    // Done once the server has accepted the throw, so a refused one does not cost the escorts.
    EndEscort();
    co_await ShowThrow(table.seat, face, 0, true);
    // Tells the next `Replay` that this throw has been seen. The sync time below makes the
    // snapshot with the resulting moves due at once.
    table.diceShown = true;
    nextSync = Clock::Now();
}

Task ServerPlay::PlayMove(IndiaMove move) {
    // -1 stands for no target. An empty value means that the viewer is still to aim, and
    // `FinishShot` then sends the move later.
    std::optional<int> shot = -1;
    if (!table.league) {
        // Move and target travel in one request, so the targets must be known before the piece has
        // moved. The move is tried on a copy, and the table waits for the server's consent.
        IndiaPosition landed = table.pieces;
        IndiaRules::Apply(landed, table.seat, move);
        const auto targets = IndiaTurn::ShotTargets(landed, table.arms, move.piece, table.pieces[move.piece]);
        shot = Aim({move, targets, table.arms.AutoTarget(landed, move.piece, targets)});
    }
    if (shot) co_await ServerThenPlay(move, *shot, false);
}

Task ServerPlay::ServerThenPlay(IndiaMove move, int shot, bool picked) {
    const auto moving = Raise(table.walking);
    const Reply reply = co_await MatchApi::Pick(matchId, move.piece, shot);
    if (const auto error = Failure(reply)) {
        Say(PlayerText(*error, {}));
        Arm();
        co_return;
    }

    table.pending.clear();
    // Copied before `PlayTold` moves the piece, because the targets also depend on the cell it
    // left.
    const IndiaPiece from = table.pieces[move.piece];
    const auto told = ParseJson<IndiaPickReply>(reply.body).value_or(IndiaPickReply{});
    co_await PlayTold(move, told);

    // Cards may have carried the mover out of reach of the target that was sent; the server then chose for itself.
    if (!std::ranges::count(IndiaTurn::ShotTargets(table.pieces, table.arms, move.piece, from), shot)) {
        shot = UnaimedShot(table.pieces, table.arms, move.piece, from);
    }
    if (shot >= 0) co_await FireShot(move.piece, shot, move.dice, [&] { return ServerGun(move, shot); });
    EndMove(move.dice, !told.roll.empty(), picked);
}

Task ServerPlay::PlayTold(IndiaMove move, IndiaPickReply told) {
    const int mover = move.piece;
    // Needed to put back the pieces that `Apply` sends home although the server says they stayed.
    const IndiaPosition before = table.pieces;
    co_await stage.pieces.Follow(move);
    if (before[mover].zone == IndiaZone::Hangar) table.arms.Born(mover);

    const std::vector<int> landedOn = IndiaRules::Apply(table.pieces, table.seat, move);
    // The server's list takes precedence over the local result. Say piece 0 lands on 4: an empty
    // list puts 4 back as blocked, while a list holding 0 puts 4 back and sends 0 home as
    // countered.
    const std::vector<int> sentHome = told.captured.value_or(landedOn);
    const bool countered = std::ranges::count(sentHome, mover) > 0;
    for (const int piece : landedOn) {
        if (std::ranges::count(sentHome, piece)) continue;
        table.pieces[piece] = before[piece];
        Tell(countered ? "反打，自己回了基地" : table.Who(SeatOf(piece)) + " 挡住了");
    }
    // Set before the hop, since `HopListed` passes over pieces that the table does not have in a
    // hangar.
    if (countered) table.pieces[mover] = {};
    co_await HopListed(mover, sentHome);

    bool mayChase = !told.roll.empty();
    for (const IndiaMove& extra : told.extra) {
        if (!IndiaRules::IsValid(extra)) continue;
        // The first valid extra move uses up the chance of a chase, whether or not the card is
        // held. Later ones are told as a second jump.
        TellExtra(std::exchange(mayChase, false) && table.arms.Has(mover, Skill::Chase) ? Skill::Chase
                                                                                        : Skill::JumpAgain);
        co_await stage.pieces.Follow(extra);
        IndiaRules::Apply(table.pieces, SeatOf(extra.piece), extra);
        // The same list is safe to pass again in full: pieces that already hopped stand in their
        // hangars on the stage and drop out.
        co_await HopListed(mover, sentHome);
    }
}

Task ServerPlay::HopListed(int mover, std::vector<int> listed) {
    // Leaves the pieces that the table has at home while the stage still shows them outside.
    std::erase_if(listed, [&](int piece) {
        return !IsPiece(piece) || table.pieces[piece].zone != IndiaZone::Hangar ||
               stage.pieces.Standing()[piece].zone == IndiaZone::Hangar;
    });
    for (const int piece : listed) table.arms.SentHome(piece);
    return stage.pieces.Strike(mover, std::move(listed));
}

Shot ServerPlay::ServerGun(const IndiaMove& move, int target) {
    if (SeatOf(target) == SeatOf(move.piece))
        return table.arms.Heal(target, move.dice) < 0 ? Shot::Nothing : Shot::Healed;
    // The gun may end on another piece than the target or on none, and then the shot counts as
    // nothing.
    if (table.arms.ServerGun(table.pieces, move.piece, target, move.dice) != target) return Shot::Nothing;
    return table.pieces[target].zone == IndiaZone::Hangar ? Shot::SentHome : Shot::Hit;
}

Task ServerPlay::Pull() {
    // Counted from the start of the request. If it takes 0.3 s, the next follows 0.5 s later; if
    // it and its replay take longer than 0.8 s, the next is due at once.
    nextSync = Clock::Now() + PollSeconds;
    const Reply reply = co_await Api::Get(roomId > 0 ? fmt::format("/api/rooms/{}", roomId) : MatchApi::Path(matchId));
    if (const auto error = Failure(reply)) {
        // Other failures are passed over in silence, and the next poll tries again.
        if (CurrentRoom::Lost(*error)) LeaveBoard();
        co_return;
    }

    const auto snapshot = ParseJson<IndiaServerMatch>(reply.body);
    if (!snapshot) co_return;
    if (Unwelcome(*snapshot)) {
        LeaveBoard();
        co_return;
    }
    if (snapshot->Running()) LudoVoice::SetLive(true);

    // What arrives during a throw or a walk is fetched again afterwards.
    const auto next = snapshot->Position();
    if (!next || table.Busy()) co_return;
    // Comes before the stamp is compared, because a rematch clears the stamp and so makes sure
    // that its first snapshot is shown.
    FollowRematch(*snapshot);
    if (snapshot->Stamp() != seenStamp) co_await Replay(*snapshot, *next);
}

bool ServerPlay::Unwelcome(const IndiaServerMatch& snapshot) const {
    if (table.league && snapshot.Ended()) return true;
    // Without a full set of pieces the snapshot is no ground for leaving.
    if (snapshot.planes.size() != PieceCount) return false;
    // Without a room or a known user there is nothing to compare with the seats, so the match
    // counts as the viewer's.
    const bool stillMine = roomId <= 0 || SignIn::userId.empty() || std::ranges::count(snapshot.seats, SignIn::userId);
    return !stillMine || !(snapshot.Running() || snapshot.Ended());
}

void ServerPlay::FollowRematch(const IndiaServerMatch& snapshot) {
    if (snapshot.matchId <= 0 || snapshot.matchId == matchId) return;
    matchId = snapshot.matchId;
    // Without a caught step `Replay` infers nothing, or it would look for a move between the old
    // match's last board and the new one's first.
    caughtStep.reset();
    seenStamp.clear();
    table.arms = {};
    stage.hud.Rebind(matchId, snapshot.stake);
    SyncGuessPack();
}

Task ServerPlay::Replay(IndiaServerMatch snapshot, IndiaPosition next) {
    const auto thrown = caughtStep ? snapshot.ThrowSince(*caughtStep) : std::nullopt;
    const bool moved = table.pieces != next;
    // It only confirms the end of the viewer's own move, of which the status line tells already.
    const bool foreseen = !thrown && !moved && table.AwaitsThrow() && table.seat == snapshot.turn;
    // The old turn is closed while the replay runs, so nothing can be thrown or picked on a board
    // about to change. `TakeTurn` opens the new one.
    Disarm();
    table.shotWait.reset();
    table.pending.clear();
    table.awaited.clear();

    // Read and cleared together, so the mark holds back one throw at most.
    const bool ownThrowShown = std::exchange(table.diceShown, false);
    if (thrown && !(ownThrowShown && thrown->seat == table.mine)) {
        co_await ShowThrow(thrown->seat, thrown->face, std::max(snapshot.step, 1), true);
    }

    std::string lead;
    // With the throw at step 12 and the match still at 12, nothing followed it. Had a piece moved,
    // the match would be further on.
    const bool turnEndedByThrow = thrown && snapshot.rollStep == snapshot.step && !snapshot.WaitsForPick();
    if (const auto inferred =
            moved && caughtStep ? TryInfer(table.pieces, table.arms, next, snapshot.Hp()) : std::nullopt) {
        co_await ReplayMove(*inferred, next, snapshot.Hp());
        lead = table.Who(SeatOf(inferred->move.piece)) + " 走到了";
    } else if (turnEndedByThrow && moved && thrown->face == 6) {
        // The throw ended the turn, yet the pieces differ and no move explains it: a cancelled 6
        // has put them back.
        lead = VoidTurnText;
    } else if (turnEndedByThrow) {
        LudoSfx::Pass();
        lead = NoMoveText(thrown->seat, thrown->face);
    }

    // Set after the showing, so a replay that is stopped midway leaves the old marks and the next
    // poll shows the snapshot again.
    caughtStep = snapshot.step;
    seenStamp = snapshot.Stamp();
    SnapBoard(snapshot, next);
    stage.pieces.LiftFinished(0);
    if (!foreseen) SayTurn(lead);
    TakeTurn(snapshot);
}

Task ServerPlay::ReplayMove(InferredMove inferred, IndiaPosition next, HpColumn hp) {
    const auto moving = Raise(table.walking);
    const IndiaMove& move = inferred.move;
    co_await stage.pieces.Follow(move);
    IndiaRules::Apply(table.pieces, SeatOf(move.piece), move);
    co_await HopListed(move.piece, inferred.captured);

    const int target = inferred.shot;
    if (target < 0) co_return;
    // The snapshot already contains the shot's outcome, so firing puts its pieces and hit points
    // in place instead of working them out.
    co_await FireShot(move.piece, target, move.dice, [&] {
        table.pieces = next;
        table.arms.ReadHp(hp);
        if (SeatOf(target) == SeatOf(move.piece)) return Shot::Healed;
        return next[target].zone == IndiaZone::Hangar ? Shot::SentHome : Shot::Hit;
    });
}

void ServerPlay::SnapBoard(const IndiaServerMatch& snapshot, const IndiaPosition& next) {
    table.pieces = next;
    // A turn that names no seat leaves the last one standing, and a missing pack likewise keeps
    // the cards.
    if (IsSeat(snapshot.turn)) table.seat = snapshot.turn;
    table.arms.ReadHp(snapshot.Hp());
    if (snapshot.pack) SetPack(*snapshot.pack);
    stage.pieces.Arrange(next);
    ShowRoller();
}

void ServerPlay::TakeTurn(const IndiaServerMatch& snapshot) {
    // The server ends the match only when the winning move has had time to play.
    const auto winner = table.Winner();
    // Either sign is enough: the pieces show a win before the server closes the match, and a match
    // can end without a winner on the board.
    table.won = winner || snapshot.Ended();

    if (table.won) {
        const std::string_view end = !snapshot.Ended() ? "" : winner ? "  这局结束了" : "这局结束了";
        Say(fmt::format("{}{}", winner ? WinText(*winner) : "", end));
    } else if (!snapshot.WaitsForPick() || !IsFace(snapshot.dice)) {
        Arm();
    } else if (table.seat == table.mine) {
        // Passing 0 earlier sixes keeps a 6 from being cancelled here, as the server is already
        // waiting for a pick.
        Offer(IndiaTurn::Offer(table.pieces, table.arms, table.seat, snapshot.dice, 0).moves, snapshot.dice);
    } else {
        table.awaited = IndiaTurn::Offer(table.pieces, table.arms, table.seat, snapshot.dice, 0).moves;
        SayPick(snapshot.dice);
    }
}

void ServerPlay::LeaveBoard() {
    // The mark is set before the callback, so it runs once at most and no further poll starts.
    if (!std::exchange(leaving, true) && onExit) onExit();
}

}  // namespace ludo
