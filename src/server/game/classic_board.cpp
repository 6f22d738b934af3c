/*
 * Joins the bare classic rules to the cards and times the outcome for the screens. The offer is
 * worked out afresh from planes and cards for throwing, choosing and moving alike, so none of them
 * relies on a stored one. Move checks the pick against that offer and hands the matching move to
 * PlayClassicMove, which changes planes and cards in place.
 */
#include "server/game/classic_board.h"

#include <algorithm>

#include "match/rules/ludo_rules.h"
#include "server/game/classic_bot.h"
#include "server/game/classic_move.h"
#include "server/game/pace.h"
#include "server/texts.h"

namespace ludo::server {
namespace {

Millis PlayTime(const PlaneState& from, const MoveReport& report) {
    const LudoMove& move = report.move;
    int cells = from.zone == Zone::Hangar ? 1 : move.dice;
    // Runway cells count from 0, hence the final 1: from step 48 by way of step 50 to runway cell
    // 2 makes 2 + 2 + 1 = 5 cells.
    if (from.zone == Zone::Track && move.zone == Zone::Runway) cells = move.steps - from.steps + move.cell + 1;

    Millis time = cells * Pace::Cell + (move.jump + move.fly) * Pace::Leap + std::ssize(report.sentHome) * Pace::Strike;
    if (move.zone == Zone::Home) time += Pace::Ascent;
    if (move.shot >= 0) time += Pace::Shot + move.dice * Pace::Pellet;
    return time;
}

}  // namespace

const Board::Traits& ClassicBoard::Rules() const {
    static constexpr Traits Classic{Seat::Yellow, LudoRules::NextSeat, LudoRules::RunwayLength, Millis(550)};
    return Classic;
}

std::vector<LudoMove> ClassicBoard::Offer(int seat, int dice) const {
    return LudoRules::WithPack(LudoRules::LegalMoves(planes, seat, dice), planes, seat, dice, cards.CardsOf(seat));
}

Pick ClassicBoard::Choose(int seat, int dice) const {
    const LudoMove move = ChooseClassicMove(planes, Offer(seat, dice));
    return {move.plane, move.shot};
}

MoveReport ClassicBoard::Move(int seat, int dice, Pick pick) {
    std::vector<LudoMove> offer = Offer(seat, dice);
    const auto move = std::ranges::find(offer, pick.piece, &LudoMove::plane);
    Require(move != offer.end(), Refusals::CannotMove);
    Require(pick.shot < 0 || std::ranges::count(LudoRules::ShotTargets(planes, pick.piece, *move), pick.shot) > 0,
            Refusals::CannotShoot);
    move->shot = pick.shot;

    // Copied before the move overwrites the plane, since the play time needs the zone and steps it
    // started from.
    const PlaneState from = planes[pick.piece];
    MoveReport report = PlayClassicMove(planes, cards, *move);
    report.playTime = PlayTime(from, report);
    return report;
}

}  // namespace ludo::server
