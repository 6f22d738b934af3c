/*
 * Carries out the steps of a turn by taking the plain result from `IndiaRules` and then correcting
 * it by the cards. Position and cards belong to the caller and are changed together, since a piece
 * that goes home must be reported to both. Nothing is remembered between steps, so the caller has
 * to keep the mover's old place for `ShotTargets`.
 */
#include "india/rules/india_turn.h"

namespace ludo::IndiaTurn {
namespace {

void SendHome(IndiaPosition& position, IndiaArms& arms, int piece) {
    position[piece] = {};
    arms.SentHome(piece);
}

}  // namespace

IndiaRoll Offer(const IndiaPosition& position, const IndiaArms& arms, int seat, int dice, int sixes) {
    IndiaRoll roll = IndiaRules::Consider(position, seat, dice, sixes);
    // A cancelled throw returns before the cards are asked, so no card can bring a move back.
    if (roll.cancel) return roll;
    if (roll.moves.empty()) arms.AddFreeLeaves(position, seat, dice, roll.moves);
    arms.AddSteady(position, seat, dice, roll.moves);
    return roll;
}

Landing Land(IndiaPosition& position, IndiaArms& arms, const IndiaMove& move) {
    Landing landing;
    if (!IsPiece(move.piece)) return landing;
    // `Apply` sends the victims home at once. The copy is what puts a protected one back, and
    // `from` keeps showing the mover's old place.
    const IndiaPosition before = position;
    const IndiaPiece& from = before[move.piece];

    if (from.zone == IndiaZone::Hangar) {
        arms.Born(move.piece);
        // A 6 opens the hangar without a card, so any other throw must have used one.
        if (move.dice != 6) arms.Spend(move.piece, Skill::FreeLeave);
    } else if (from.zone == IndiaZone::Lane && from.cell + move.dice > IndiaRules::LaneLength) {
        arms.Spend(move.piece, Skill::Steady);
    }

    bool countered = false;
    for (const int victim : IndiaRules::Apply(position, SeatOf(move.piece), move)) {
        // The order decides which card is used up. A spent shield leaves the escort and the
        // counter untouched, and an escort is looked at but not spent.
        if (arms.Spend(victim, Skill::Shield) || arms.Has(victim, Skill::Escort)) {
            position[victim] = before[victim];
            landing.blocked.push_back(victim);
        } else if (arms.Spend(victim, Skill::Counter)) {
            position[victim] = before[victim];
            countered = true;
        } else {
            landing.sentHome.push_back(victim);
        }
    }
    // Taken before the countered mover joins the list, since losing oneself earns no further
    // throw.
    landing.captured = !landing.sentHome.empty();
    if (countered) landing.sentHome.push_back(move.piece);
    for (const int piece : landing.sentHome) SendHome(position, arms, piece);
    return landing;
}

std::optional<Extra> Bonus(IndiaPosition& position, IndiaArms& arms, int piece, std::string_view card) {
    if (!arms.Has(piece, card) || position[piece].zone != IndiaZone::Track) return std::nullopt;
    const IndiaMove move = IndiaRules::Only(IndiaRules::LegalMoves(position, SeatOf(piece), Skill::BonusCells), piece);
    if (move.piece < 0) return std::nullopt;

    // Spent after a move was found, so a blocked piece keeps its card.
    arms.Spend(piece, card);
    Extra extra{move, IndiaRules::Apply(position, SeatOf(piece), move)};
    for (const int victim : extra.sentHome) arms.SentHome(victim);
    return extra;
}

std::vector<int> ShotTargets(const IndiaPosition& position, const IndiaArms& arms, int mover, const IndiaPiece& from) {
    std::vector<int> targets = arms.Targets(position, mover);
    if (from.zone == IndiaZone::Track) arms.AddFriendsFrom(position, mover, from.cell, targets);
    return targets;
}

IndiaArms::Shot Fire(IndiaPosition& position, IndiaArms& arms, int shooter, int target, int dice) {
    using Shot = IndiaArms::Shot;
    if (SeatOf(target) == SeatOf(shooter)) return arms.Heal(target, dice) >= 0 ? Shot::Healed : Shot::Nothing;
    const Shot shot = arms.Shoot(position, shooter, target, dice);
    if (shot == Shot::Countered) SendHome(position, arms, shooter);
    return shot;
}

}  // namespace ludo::IndiaTurn
