/*
 * Runs a match without a server. A throw asks IndiaTurn for moves and either offers them or passes
 * the turn; a chosen move walks, lands, takes its bonus moves and may then shoot. The coroutines
 * share the table, the captured flag and the turn's starting position.
 */
#include "india/local_play.h"

#include "audio/ludo_sfx.h"
#include "engine/core/random.h"
#include "engine/core/scope_exit.h"
#include "india/rules/india_turn.h"

namespace ludo {

void LocalPlay::Begin() {
    BeginTurn();
    ShowRoller();
    SayTurn();
    Arm();
}

void LocalPlay::BeginTurn() {
    turnStart = table.pieces;
    sixes = 0;
}

Task LocalPlay::ThrowDie() {
    EndEscort();
    const int face = nextFace ? nextFace() : 1 + Random::Shared().Below(6);
    co_await ShowThrow(table.seat, face, 0, sixes == 0);

    IndiaRoll roll = IndiaTurn::Offer(table.pieces, table.arms, table.seat, face, sixes);
    if (!roll.moves.empty()) {
        sixes += face == 6;
        Offer(std::move(roll.moves), face);
        co_return;
    }
    if (roll.cancel) {
        table.pieces = turnStart;
        NextSeat(VoidTurnText);
    } else {
        LudoSfx::Pass();
        NextSeat(NoMoveText(table.seat, face));
    }
    // Comes after the pieces are put back and the seat has changed, so the snapshot is the next
    // seat's start.
    BeginTurn();
}

Task LocalPlay::PlayMove(IndiaMove move) {
    // Copied before the walk changes the table, since finding the targets also needs the starting
    // point.
    const IndiaPiece from = table.pieces[move.piece];
    table.pending.clear();
    co_await Travel(move);
    SyncGuessPack();

    const std::vector<int> targets = IndiaTurn::ShotTargets(table.pieces, table.arms, move.piece, from);
    // A target of -1 still goes on, to end the move without a shot. With no value at all the move
    // stays open until FinishShot.
    if (const auto target = Aim({move, targets, table.arms.AutoTarget(table.pieces, move.piece, targets)})) {
        co_await ShootAndEnd(move, *target, false);
    }
}

Task LocalPlay::Travel(IndiaMove move) {
    const auto moving = Raise(table.walking);
    co_await stage.pieces.Follow(move);
    const IndiaTurn::Landing landing = IndiaTurn::Land(table.pieces, table.arms, move);
    captured = landing.captured;
    for (const int piece : landing.blocked) Tell(table.Who(SeatOf(piece)) + " 挡住了");
    co_await stage.pieces.Strike(move.piece, landing.sentHome);

    if (captured) co_await Bonus(move.piece, Skill::Chase);
    co_await Bonus(move.piece, Skill::JumpAgain);
}

Task LocalPlay::Bonus(int piece, std::string_view card) {
    const auto extra = IndiaTurn::Bonus(table.pieces, table.arms, piece, card);
    if (!extra) co_return;
    TellExtra(card);
    co_await stage.pieces.Follow(extra->move);
    co_await stage.pieces.Strike(piece, extra->sentHome);
}

Task LocalPlay::FinishShot(IndiaMove move, int target) {
    return ShootAndEnd(move, target, true);
}

Task LocalPlay::ShootAndEnd(IndiaMove move, int target, bool picked) {
    if (target >= 0) {
        // Confined to this block, so that the guard is gone before EndMove runs.
        const auto shooting = Raise(table.walking);
        co_await FireShot(move.piece, target, move.dice,
                          [&] { return IndiaTurn::Fire(table.pieces, table.arms, move.piece, target, move.dice); });
    }
    // Otherwise the count of sixes and the position to go back to carry over to the next throw.
    if (EndMove(move.dice, captured, picked)) BeginTurn();
}

}  // namespace ludo
