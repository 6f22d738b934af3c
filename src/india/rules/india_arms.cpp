/*
 * Adds hit points, guns and card effects to the race. Card holders get extra moves appended to a
 * list; for a shot, targets are gathered, one is picked and the damage or healing is applied.
 * Shoot goes by the target's cards, while ApplyGun works without them on whatever column it is
 * given. Hit points and positions are stored apart, so a piece that enters or leaves the hangar
 * needs both updated.
 */
#include "india/rules/india_arms.h"

#include <algorithm>
#include <utility>

namespace ludo {
namespace {

// The id checks come first, as they guard the indexing. A piece in the lane can neither shoot nor
// be shot.
bool InRange(const IndiaPosition& position, int shooter, int target) {
    return IsPiece(shooter) && IsPiece(target) && position[shooter].zone == IndiaZone::Track &&
           position[target].zone == IndiaZone::Track && InGunRange(position[shooter].cell, position[target].cell);
}

std::vector<int> GunTargets(const IndiaPosition& position, const HpColumn& column, int shooter) {
    std::vector<int> targets;
    for (int piece = 0; piece < PieceCount; ++piece) {
        if (IndiaArms::GunTarget(position, column, shooter, piece)) targets.push_back(piece);
    }
    return targets;
}

/// Enemies before friends, then the fewest points, then the first listed.
int Weakest(std::span<const int> targets, int shooter, auto points) {
    if (targets.empty()) return -1;
    // The pair compares the friend flag first, and false sorts before true: an enemy with 9 points
    // is taken before a friend with 2. The minimum of an empty range is undefined, hence the early
    // return.
    return std::ranges::min(targets, {},
                            [&](int piece) { return std::pair(SeatOf(piece) == SeatOf(shooter), points(piece)); });
}

}  // namespace

std::string IndiaArms::Assign(int cardId, int piece) {
    switch (Bind(cardId, piece)) {
        case Binding::NoSuchPiece: return "点自己的棋子";
        case Binding::NoSuchCard: return "这张已经用过";
        case Binding::AlreadyBound: return "已经指定了";
        case Binding::NotOwnPiece: return "只能指定给自己";
        case Binding::PieceFull: return "一枚最多三张";
        case Binding::Bound: break;
    }
    return Find(cardId)->name + " 给了第 " + std::to_string(LocalIndex(piece) + 1) + " 枚";
}

void IndiaArms::AddFreeLeaves(const IndiaPosition& position, int seat, int dice, std::vector<IndiaMove>& moves) const {
    // A six already lets a piece out by the plain rules, so adding it here could list the piece
    // twice.
    if (!IsSeat(seat) || !IsFace(dice) || dice == 6) return;
    for (const int piece : PiecesOf(seat)) {
        if (position[piece].zone == IndiaZone::Hangar && Has(piece, Skill::FreeLeave)) {
            moves.push_back({piece, IndiaZone::Track, IndiaRules::Start[seat], 0, dice});
        }
    }
}

void IndiaArms::AddSteady(const IndiaPosition& position, int seat, int dice, std::vector<IndiaMove>& moves) const {
    constexpr int LastCell = IndiaRules::LaneLength - 1;
    if (!IsSeat(seat) || !IsFace(dice)) return;
    for (const int piece : PiecesOf(seat)) {
        const auto& [zone, cell, steps] = position[piece];
        // From cell 2 a 3 reaches home exactly, since 2 + 3 = 5, while a 4 overshoots and is cut
        // short at cell 4. A piece already on the last cell is left out, because it would not
        // move.
        const bool overshoots = zone == IndiaZone::Lane && cell < LastCell && cell + dice > IndiaRules::LaneLength;
        if (overshoots && Has(piece, Skill::Steady) && !IndiaRules::Find(moves, piece)) {
            moves.push_back({piece, IndiaZone::Lane, LastCell, steps, dice});
        }
    }
}

void IndiaArms::Born(int piece) {
    if (IsPiece(piece)) hp[piece] = FullHp;
}

void IndiaArms::SentHome(int piece) {
    if (!IsPiece(piece)) return;
    hp[piece] = 0;
    Strip(piece);
}

int IndiaArms::Shown(const IndiaPosition& position, int piece) const {
    if (!IsPiece(piece)) return 0;
    const IndiaZone zone = position[piece].zone;
    return zone == IndiaZone::Track || zone == IndiaZone::Lane ? EffectiveHp(hp[piece]) : 0;
}

int IndiaArms::HpOf(int piece) const {
    return IsPiece(piece) ? hp[piece] : 0;
}

void IndiaArms::ReadHp(std::span<const int> column) {
    // A short column leaves the remaining points as they were; the tail of a long one is dropped.
    std::ranges::copy(column.first(std::min(column.size(), hp.size())), hp.begin());
}

std::vector<int> IndiaArms::Targets(const IndiaPosition& position, int shooter) const {
    return GunTargets(position, hp, shooter);
}

void IndiaArms::AddFriendsFrom(const IndiaPosition& position, int shooter, int cell, std::vector<int>& targets) const {
    if (!IsPiece(shooter)) return;
    for (const int piece : PiecesOf(SeatOf(shooter))) {
        const bool ahead = position[piece].zone == IndiaZone::Track && InGunRange(cell, position[piece].cell);
        // The range is measured from the given cell, not from where the shooter stands, so the
        // shooter is excluded by id. The list may already hold some of these friends, hence the
        // search for duplicates.
        if (piece != shooter && ahead && IsDamaged(hp[piece]) && !std::ranges::count(targets, piece)) {
            targets.push_back(piece);
        }
    }
}

int IndiaArms::AutoTarget(const IndiaPosition& position, int shooter, std::span<const int> targets) const {
    return Weakest(targets, shooter, [&](int piece) { return Shown(position, piece); });
}

int IndiaArms::Heal(int target, int dice) {
    if (!IsDamaged(HpOf(target)) || dice < 1) return -1;
    hp[target] = std::min(hp[target] + dice, FullHp);
    return target;
}

IndiaArms::Shot IndiaArms::Shoot(IndiaPosition& position, int shooter, int target, int dice) {
    if (dice <= 0 || !InRange(position, shooter, target)) return Shot::Nothing;
    const int points = Shown(position, target);
    if (SeatOf(target) == SeatOf(shooter)) {
        hp[target] = std::min(points + dice, FullHp);
        return Shot::Healed;
    }

    // The floor of 1 is written before the outcome is known: a target with 4 points hit by a 6
    // stays at 1 if a card saves it, and SentHome zeroes it if none does.
    hp[target] = std::max(points - dice, 1);
    // The order decides which card is used up: Shield is spent even by a shot that the target
    // would survive, Counter only by one that would otherwise send it home.
    if (Spend(target, Skill::Shield) || Has(target, Skill::Escort) || points > dice) return Shot::Hit;
    if (Spend(target, Skill::Counter)) return Shot::Countered;
    position[target] = {};
    SentHome(target);
    return Shot::SentHome;
}

int IndiaArms::ServerGun(IndiaPosition& position, int shooter, int target, int dice) {
    return ApplyGun(position, hp, shooter, dice, target);
}

int IndiaArms::ApplyGun(IndiaPosition& position, HpColumn& column, int shooter, int dice, int wanted) {
    const int target = GunTarget(position, column, shooter, wanted) ? wanted : AutoGun(position, column, shooter);
    if (target < 0 || dice <= 0) return -1;

    const int change = SeatOf(target) == SeatOf(shooter) ? dice : -dice;
    // There is no floor of 1 here: 4 points and a 6 clamp to 0, which puts the piece back in the
    // hangar.
    column[target] = std::clamp(EffectiveHp(column[target]) + change, 0, FullHp);
    if (column[target] == 0) position[target] = {};
    return target;
}

bool IndiaArms::GunTarget(const IndiaPosition& position, const HpColumn& column, int shooter, int candidate) {
    return InRange(position, shooter, candidate) &&
           (SeatOf(candidate) != SeatOf(shooter) || IsDamaged(column[candidate]));
}

int IndiaArms::AutoGun(const IndiaPosition& position, const HpColumn& column, int shooter) {
    return Weakest(GunTargets(position, column, shooter), shooter,
                   [&](int piece) { return EffectiveHp(column[piece]); });
}

}  // namespace ludo
