/*
 * Works out moves, captures and shots on plain plane records, with no state kept between calls.
 * TryMove turns a face into a move that already holds the final cell, jump and crossing included;
 * LegalMoves and WithPack gather such moves for a seat. Victims and CanShoot then read a move
 * against the planes as they stand. ResolveShot must run before Apply, because a gun's range
 * counts from the cell that the plane is about to leave. Apart from those two, nothing here
 * changes the planes it is given.
 */
#include "match/rules/ludo_rules.h"

#include <algorithm>

namespace ludo::LudoRules {
namespace {

bool IsSpot(Zone zone, int cell) {
    // A received zone may be any integer. Hangar and home accept cells up to 51 too; only the
    // runway is held to 0..5.
    if (zone < Zone::Hangar || zone > Zone::Home) return false;
    return cell >= 0 && cell < (zone == Zone::Runway ? RunwayLength : TrackLength);
}

LudoMove TakeOff(int seat, int dice) {
    return {.zone = Zone::Track, .cell = Start[seat], .dice = dice};
}

LudoMove RunwayMove(const PlaneState& plane, int dice) {
    // Home counts as runway cell 6, and a plane that would pass it goes back by the excess. From
    // cell 4, a 5 overshoots by 3 and ends on cell 3 with a rebound of 3; a 1 falls short by 1 and
    // ends on cell 5.
    const int overshoot = plane.cell + dice - RunwayLength;
    if (overshoot == 0) return {.zone = Zone::Home, .steps = plane.steps, .dice = dice};
    return {.zone = Zone::Runway,
            .cell = RunwayLength - std::abs(overshoot),
            .steps = plane.steps,
            .dice = dice,
            .rebound = std::max(overshoot, 0)};
}

/// Where `count` plain cells take a plane on the track.
PlaneState Walk(PlaneState plane, int seat, int count) {
    const int toGate = CellsBetween(plane.cell, Gate[seat]);
    // Stopping right on the gate stays on the track. Yellow at cell 11 with 48 steps that goes 5
    // cells uses 2 of them to reach gate 13 and ends on runway cell 2. It then has 50 steps, since
    // runway cells add none.
    if (toGate < count && plane.steps + toGate >= Lap) {
        return {Zone::Runway, count - toGate - 1, plane.steps + toGate, plane.hp};
    }
    return {Zone::Track, CellAhead(plane.cell, count), plane.steps + count, plane.hp};
}

LudoMove TrackMove(const PlaneState& plane, int seat, int dice) {
    const PlaneState counted = Walk(plane, seat, dice);
    LudoMove move{.zone = counted.zone, .cell = counted.cell, .steps = counted.steps, .dice = dice};
    if (move.zone != Zone::Track) return move;

    move.land = move.cell;
    // The cell where the crossing starts is left out, or the plane would jump away from it instead
    // of crossing.
    move.jump = move.land != SeaFrom[seat] && IsOwnColor(move.land, seat) && CanJump(move.land, move.steps, seat);
    // Yellow crosses from 33. Landing on 29, it jumps to 33 and crosses to 45; landing on 33, it
    // crosses to 45 and glides on to 49.
    move.fly = CellAhead(move.land, move.jump ? JumpSpan : 0) == SeaFrom[seat];
    // A crossing comes with four cells more: the jump before it, or else a glide after it.
    const int gained = move.fly ? SeaSpan + JumpSpan : move.jump ? JumpSpan : 0;
    move.cell = CellAhead(move.land, gained);
    move.steps += gained;
    return move;
}

bool Ahead(int cell, const PlaneState& target) {
    return target.zone == Zone::Track && InGunRange(cell, target.cell);
}

bool CanShoot(const Planes& planes, int mover, int seat, const LudoMove& move, int target) {
    return target != mover && CanHit(planes[mover], move, planes[target], SeatOf(target) == seat) &&
           !Reaches(move, planes[target]);
}

}  // namespace

bool IsValid(const PlaneState& plane) {
    constexpr int MostSteps = 2 * TrackLength;
    // Hit points go unchecked, because EffectiveHp reads any value outside 1..9 as full.
    return IsSpot(plane.zone, plane.cell) && plane.steps >= 0 && plane.steps <= MostSteps;
}

bool IsValid(const LudoMove& move) {
    // Any negative shot passes, and ResolveShot then fires nothing.
    return IsPiece(move.plane) && IsValid(PlaneState{move.zone, move.cell, move.steps}) && IsFace(move.dice) &&
           IsSpot(Zone::Track, move.land) && IsSpot(Zone::Runway, move.rebound) && move.shot < PlaneCount;
}

std::optional<Planes> ToPlanes(std::span<const PlaneState> received) {
    const auto valid = [](const PlaneState& plane) { return IsValid(plane); };
    // The size must match before the copy below, which writes into a fixed array.
    if (received.size() != PlaneCount || !std::ranges::all_of(received, valid)) return std::nullopt;
    Planes planes;
    std::ranges::copy(received, planes.begin());
    return planes;
}

bool SameSpots(const Planes& a, const Planes& b) {
    return std::ranges::equal(a, b, [](const PlaneState& one, const PlaneState& other) {
        return one.zone == other.zone && one.cell == other.cell && one.steps == other.steps;
    });
}

std::optional<LudoMove> TryMove(const PlaneState& plane, int seat, int dice) {
    switch (plane.zone) {
        case Zone::Hangar: return dice == 6 ? std::optional(TakeOff(seat, dice)) : std::nullopt;
        case Zone::Track: return TrackMove(plane, seat, dice);
        case Zone::Runway: return RunwayMove(plane, dice);
        case Zone::Home: break;
    }
    return std::nullopt;
}

std::vector<LudoMove> LegalMoves(const Planes& planes, int seat, int dice) {
    std::vector<LudoMove> moves;
    for (const int plane : PiecesOf(seat)) {
        if (const auto move = TryMove(planes[plane], seat, dice)) moves.emplace_back(*move).plane = plane;
    }
    return moves;
}

std::vector<LudoMove> WithPack(std::vector<LudoMove> moves, const Planes& planes, int seat, int dice,
                               std::span<const SkillCard> pack) {
    if (dice == 6) return moves;
    for (const SkillCard& card : pack) {
        if (card.name != Skill::FreeLeave || !IsPiece(card.plane) || SeatOf(card.plane) != seat) continue;
        // A plane gets one take-off, even when two such cards are bound to it.
        if (planes[card.plane].zone != Zone::Hangar || std::ranges::count(moves, card.plane, &LudoMove::plane))
            continue;
        moves.emplace_back(TakeOff(seat, dice)).plane = card.plane;
    }
    return moves;
}

PlaneState AdvanceFour(PlaneState plane, int seat) {
    return Walk(plane, seat, Skill::BonusCells);
}

bool CanJump(int cell, int steps, int seat) {
    // Yellow may jump from 9, exactly 4 short of its gate 13, and lands on the gate. From 13
    // itself, with 50 steps, it may not.
    const int toGate = CellsBetween(cell, Gate[seat]);
    return toGate >= JumpSpan || steps + toGate < Lap;
}

std::vector<int> Victims(const Planes& planes, int seat, const LudoMove& move) {
    std::vector<int> victims;
    const auto sweep = [&](auto hit) {
        for (int plane = 0; plane < PlaneCount; ++plane) {
            // The checked cells can coincide, as when a jump and crossing ends on a corner of that
            // crossing, so a plane already listed is skipped.
            if (SeatOf(plane) != seat && hit(plane) && !std::ranges::count(victims, plane)) victims.push_back(plane);
        }
    };
    const auto captureCell = [&](int cell) {
        sweep([&](int i) { return planes[i].zone == Zone::Track && planes[i].cell == cell && !OnBirth(planes[i]); });
    };

    if (move.zone == Zone::Track) {
        captureCell(move.cell);
        if (move.jump || move.fly) captureCell(move.land);
    }
    if (move.fly && IsSeat(seat)) {
        for (const int corner : FlyCorners(seat)) captureCell(corner);
        sweep([&](int i) {
            return SeatOf(i) == FlyOverSeat[seat] && planes[i].zone == Zone::Runway && planes[i].cell == FlyOverCell;
        });
    }
    return victims;
}

std::vector<int> Apply(Planes& planes, int seat, const LudoMove& move) {
    if (!IsPiece(move.plane)) return {};
    PlaneState& mover = planes[move.plane];
    const bool takesOff = mover.zone == Zone::Hangar && move.zone != Zone::Hangar;
    // A take-off starts with full hit points; on any other move the damage goes along.
    mover = {move.zone, move.cell, move.steps, takesOff ? FullHp : mover.hp};

    std::vector<int> captured = Victims(planes, seat, move);
    for (const int plane : captured) planes[plane] = {};
    return captured;
}

bool CanHit(const PlaneState& start, const LudoMove& move, const PlaneState& target, bool isFriend) {
    if (start.zone != Zone::Track) return false;
    // An enemy must be 1 to 6 cells ahead of where the plane stands now. A damaged friend may
    // instead be that far ahead of where the move ends on the track.
    if (!isFriend) return Ahead(start.cell, target) && !OnBirth(target);
    return IsDamaged(target.hp) &&
           (Ahead(start.cell, target) || (move.zone == Zone::Track && Ahead(move.cell, target)));
}

bool Reaches(const LudoMove& move, const PlaneState& target) {
    if (move.zone != Zone::Track || target.zone != Zone::Track) return false;
    return target.cell == move.cell || ((move.jump || move.fly) && target.cell == move.land);
}

std::vector<int> ShotTargets(const Planes& planes, int mover, const LudoMove& move) {
    std::vector<int> targets;
    if (!IsPiece(mover)) return targets;
    for (int target = 0; target < PlaneCount; ++target) {
        if (CanShoot(planes, mover, SeatOf(mover), move, target)) targets.push_back(target);
    }
    return targets;
}

std::vector<int> ResolveShot(Planes& planes, int seat, const LudoMove& move) {
    if (!IsPiece(move.plane) || !IsPiece(move.shot) || move.dice <= 0) return {};
    if (!CanShoot(planes, move.plane, seat, move, move.shot)) return {};

    PlaneState& target = planes[move.shot];
    const int change = SeatOf(move.shot) == seat ? move.dice : -move.dice;
    // Counts from the shown value, since a stored 0 stands for 10: an enemy shot with a 4 then has
    // 6. A friend at 8 healed with a 5 stops at 10.
    target.hp = std::min(ShownHp(target) + change, FullHp);
    if (target.hp > 0) return {};
    // A plane left on the board with 0 would read as one with full hit points.
    target = {};
    return {move.shot};
}

int ShownHp(const PlaneState& plane) {
    return plane.zone == Zone::Track || plane.zone == Zone::Runway ? EffectiveHp(plane.hp) : 0;
}

bool OnBirth(const PlaneState& plane) {
    // The first move adds steps, and that ends the protection.
    return plane.zone == Zone::Track && plane.steps == 0 && std::ranges::count(Start, plane.cell) > 0;
}

bool HasWon(const Planes& planes, int seat) {
    return IsSeat(seat) && std::ranges::all_of(PiecesOf(seat), [&](int i) { return planes[i].zone == Zone::Home; });
}

std::vector<int> Group(const Planes& /*planes*/, int /*seat*/, int plane) {
    return {plane};
}

}  // namespace ludo::LudoRules
