/*
 * Rebuilds the acts that lead from the planes on show to a server snapshot. ExplainStep prefers
 * the snapshot's own move cue, then a bare throw when no plane has changed its spot, and lastly a
 * search that plays listed moves on a copy of the planes until one gives the new position. The
 * other functions fit a known move to planes that have run ahead of it or disagree about captures.
 */
#include "match/steps/inference.h"

#include <algorithm>
#include <cstdint>

#include "match/rules/ludo_rules.h"

namespace ludo::Inference {
namespace {

constexpr int HighestFace = 6;

/// The snapshot's move, after the throw that allowed it if that has not been shown.
std::vector<ServerAct> MoveActs(MoveAct act, const MatchSnapshot& snapshot, const Planes& after, bool withThrow) {
    const int seat = SeatOf(act.move.plane);
    act.nextTurn = snapshot.turn;
    act.won = LudoRules::HasWon(after, seat);
    act.planes = after;

    std::vector<ServerAct> acts;
    // The throw names the mover as the next seat, because the move that follows it is still that
    // seat's.
    if (withThrow)
        acts.emplace_back(ThrowAct{.seat = seat, .face = act.move.dice, .nextTurn = seat, .seed = snapshot.step});
    acts.emplace_back(std::move(act));
    return acts;
}

// The cue counts only if it belongs to the snapshot's own step and nothing else was missed. One
// step is the move alone; two must be a throw and then the move. From step 10 to step 12, a throw
// at step 11 is accepted and one at step 12 is not.
std::optional<MoveAct> CuedMove(const MatchSnapshot& snapshot, std::int64_t steps) {
    const std::optional<MoveCue>& cue = snapshot.lastMove;
    const bool followsThrow = steps == 2 && snapshot.rollStep == snapshot.step - 1;
    if (!cue || cue->step != snapshot.step || (steps != 1 && !followsThrow)) return std::nullopt;
    MoveAct act{.move = cue->move, .captured = cue->captured, .used = cue->used};
    return IsValid(act) ? std::optional{std::move(act)} : std::nullopt;
}

std::vector<ServerAct> BareThrow(const MatchSnapshot& snapshot, int stepWas, const MoveLister& movesHere) {
    // A seat that is asked to pick has a move, even if only through a card that we cannot see.
    const bool picks = snapshot.WaitsForPick();
    // With no pick pending the turn has already gone on, so the thrower is taken to be the seat
    // before the current one.
    ThrowAct act{.seat = picks ? snapshot.turn : LudoRules::PrevSeat(snapshot.turn),
                 .face = snapshot.dice,
                 .nextTurn = snapshot.turn,
                 .passes = !picks,
                 .seed = snapshot.step};
    // Falls back on the recorded roll when the snapshot's die shows no face, but only if that roll
    // is newer than what is on show; an older one would be played twice.
    if (!IsFace(act.face) && stepWas < snapshot.rollStep && snapshot.rollStep <= snapshot.step) {
        act.face = snapshot.rollDice;
        if (IsSeat(snapshot.rollSeat)) act.seat = snapshot.rollSeat;
    }
    if (!IsFace(act.face)) return {};
    if (picks) act.moves = movesHere(act.seat, act.face);
    return {std::move(act)};
}

std::vector<int> SentToHangar(const Planes& before, const Planes& after) {
    std::vector<int> sent;
    for (int plane = 0; plane < PieceCount; ++plane) {
        if (before[plane].zone != Zone::Hangar && after[plane].zone == Zone::Hangar) sent.push_back(plane);
    }
    return sent;
}

// `planes` is a copy on purpose: the trial changes it, and the caller goes on to test other moves
// against the same start.
bool LeadsTo(Planes planes, const LudoMove& move, const Planes& after) {
    LudoRules::ResolveShot(planes, SeatOf(move.plane), move);
    LudoRules::Apply(planes, SeatOf(move.plane), move);
    return LudoRules::SameSpots(planes, after);
}

/// The shot, or -1 for none, with which `move` leads to `after`.
std::optional<int> MatchingShot(const Planes& before, LudoMove move, const Planes& after) {
    // The move is tried as listed first. If the spots already agree, a shot may still show in the
    // hit points, so ShotFromHp looks for it there.
    if (LeadsTo(before, move, after)) return ShotFromHp(before, after, SeatOf(move.plane));
    for (const int target : LudoRules::ShotTargets(before, move.plane, move)) {
        move.shot = target;
        if (LeadsTo(before, move, after)) return target;
    }
    return std::nullopt;
}

}  // namespace

std::vector<ServerAct> ExplainStep(const Planes& shown, const Planes& after, const MatchSnapshot& snapshot, int stepWas,
                                   const MoveLister& movesHere) {
    // Widened before the subtraction, so that step numbers far apart cannot overflow an int.
    const std::int64_t steps = std::int64_t{snapshot.step} - stepWas;
    if (auto cued = CuedMove(snapshot, steps)) return MoveActs(std::move(*cued), snapshot, after, steps > 1);
    if (LudoRules::SameSpots(shown, after)) return BareThrow(snapshot, stepWas, movesHere);
    const std::optional<LudoMove> move = TryInfer(shown, after, movesHere);
    if (!move) return {};
    return MoveActs({.move = *move, .captured = SentToHangar(shown, after)}, snapshot, after, steps > 1);
}

std::optional<LudoMove> TryInfer(const Planes& before, const Planes& after, const MoveLister& movesHere) {
    for (int seat = 0; seat < SeatCount; ++seat) {
        for (int face = 1; face <= HighestFace; ++face) {
            // Several moves can lead to the same position; the lowest seat, then the lowest face,
            // then the lister's order decides.
            for (LudoMove move : movesHere(seat, face)) {
                const std::optional<int> shot = MatchingShot(before, move, after);
                if (!shot) continue;
                move.shot = *shot;
                return move;
            }
        }
    }
    return std::nullopt;
}

int ShotFromHp(const Planes& before, const Planes& after, int seat) {
    int hurt = -1;
    int healed = -1;
    for (int plane = 0; plane < PieceCount; ++plane) {
        // Planes that entered or left the track are passed over, since their hit points are not
        // comparable.
        if (before[plane].zone != Zone::Track || after[plane].zone != Zone::Track) continue;
        const int was = LudoRules::ShownHp(before[plane]);
        const int now = LudoRules::ShownHp(after[plane]);
        const bool isFriend = SeatOf(plane) == seat;
        int& weakest = isFriend ? healed : hurt;
        const bool hit = isFriend ? now > was : now < was;
        // Among several candidates the one that had the fewest points before wins, and a tie keeps
        // the lower index. If one enemy falls from 3 to 2 and another from 2 to 1, the second is
        // chosen.
        if (hit && (weakest < 0 || was < LudoRules::ShownHp(before[weakest]))) weakest = plane;
    }
    return hurt >= 0 ? hurt : healed;
}

std::optional<PlaneState> RewindCaughtUp(PlaneState mover, const LudoMove& move) {
    // A plane that is not where the move ends has not been caught up, so there is nothing to take
    // back.
    if (mover.zone != move.zone || mover.cell != move.cell) return std::nullopt;
    const bool leaps = move.jump || move.fly;
    // Cells count from 0, so a plane on cell 4 after a 3 began on cell 1. With a cell below the
    // face it came in from the track, and after a rebound plain subtraction does not hold; both
    // end in no rewind.
    if (move.zone == Zone::Runway && move.rebound == 0 && move.cell >= move.dice) {
        mover.cell -= move.dice;
    } else if (move.zone != Zone::Track) {
        return std::nullopt;
    } else if (move.steps == 0 && move.cell == LudoRules::Start[SeatOf(move.plane)] && !leaps) {
        // A move of no steps onto the seat's start cell is a take-off. The plane goes back to the
        // default state, the one ReconcileCaptures gives to captured planes, and keeps its hit
        // points.
        mover = {.hp = mover.hp};
    } else {
        // The die covers the way to `land`; jump and flight come on top. With `land` 20 and a 4,
        // the plane goes back to cell 16, wherever the leap ended.
        mover.cell = CellAhead(leaps ? move.land : move.cell, -move.dice);
    }
    return mover;
}

void ReconcileCaptures(Planes& planes, const Planes& before, std::span<const int> local, std::span<const int> server) {
    for (const int plane : local) {
        // A capture that the server does not confirm gets its whole earlier state back, hit points
        // included.
        if (std::ranges::count(server, plane) == 0) planes[plane] = before[plane];
    }
    for (const int plane : server) planes[plane] = {.hp = planes[plane].hp};
}

}  // namespace ludo::Inference
