/*
 * Plays the India rules on a position and its arms, and turns their results into the moves and
 * reports that both boards share. A turn begins with a snapshot and a count of sixes, which later
 * offers depend on. Move lands the piece, adds bonus cells from cards, then fires. The report
 * grows through these steps in that order, and its play time with it.
 */
#include "server/game/india_board.h"

#include <algorithm>

#include "india/rules/india_turn.h"
#include "server/game/pace.h"
#include "server/texts.h"

namespace ludo::server {
namespace {

// The cast needs both zone types to number their zones alike. Jump and flight are set to false.
LudoMove ToLudoMove(const IndiaMove& move) {
    return {move.piece, static_cast<Zone>(move.zone), move.cell, move.steps, false, false, move.dice};
}

}  // namespace

const Board::Traits& IndiaBoard::Rules() const {
    static constexpr Traits India{IndiaRules::FirstSeat, IndiaRules::NextSeat, IndiaRules::LaneLength, Millis(850)};
    return India;
}

Planes IndiaBoard::Pieces() const {
    Planes pieces;
    for (int i = 0; i < PieceCount; ++i) {
        pieces[i] = {static_cast<Zone>(position[i].zone), position[i].cell, position[i].steps, arms.Shown(position, i)};
    }
    return pieces;
}

void IndiaBoard::Place(int piece, const PlaneState& state) {
    position[piece] = {static_cast<IndiaZone>(state.zone), state.cell, state.steps};
    HpColumn hp = arms.Hp();
    // Hit points live with the arms, not in the position, so the whole column is read, changed for
    // one piece and written back.
    hp[piece] = state.hp;
    arms.ReadHp(hp);
}

void IndiaBoard::BeginTurn() {
    turnStart = position;
    sixes = 0;
}

// Changes nothing, so Throw, Choose and Move get the same offer as long as position, arms and
// sixes stay the same.
IndiaRoll IndiaBoard::Offer(int seat, int dice) const {
    return IndiaTurn::Offer(position, arms, seat, dice, sixes);
}

std::vector<LudoMove> IndiaBoard::Throw(int seat, int dice) {
    const IndiaRoll roll = Offer(seat, dice);
    // Takes back the moves made since the turn began. Only positions are restored; the arms stay
    // as they are.
    if (roll.cancel) position = turnStart;
    std::vector<LudoMove> moves(roll.moves.size());
    std::ranges::transform(roll.moves, moves.begin(), ToLudoMove);
    return moves;
}

Pick IndiaBoard::Choose(int seat, int dice) const {
    return {IndiaRules::Choose(position, seat, Offer(seat, dice).moves).piece};
}

MoveReport IndiaBoard::Move(int seat, int dice, Pick pick) {
    const IndiaMove move = IndiaRules::Only(Offer(seat, dice).moves, pick.piece);
    Require(move.piece >= 0, Refusals::CannotMove);
    const IndiaPiece from = position[move.piece];
    // Counted after the offer above, which must see only the sixes played before this one.
    sixes += dice == 6;

    const IndiaTurn::Landing landing = IndiaTurn::Land(position, arms, move);
    MoveReport report{.move = ToLudoMove(move), .captured = landing.sentHome, .rollForCapture = landing.captured};
    // Captures made by the bonus cells below join the list of captured pieces but do not set the
    // flag for another roll.
    if (landing.captured) AddBonus(Skill::Chase, report);
    AddBonus(Skill::JumpAgain, report);

    const int cells = (from.zone == IndiaZone::Hangar ? 1 : dice) + Skill::BonusCells * std::ssize(report.extra);
    // A five from the track with one capture and no bonus takes 5 * 420 + 1500 = 3600 ms.
    report.playTime = cells * Pace::Cell + std::ssize(report.captured) * Pace::Strike;
    if (report.move.zone == Zone::Home) report.playTime += Pace::Ascent;

    // Copied before the shot, so a piece that is shot home counts as sent home but not as
    // captured.
    report.sentHome = report.captured;
    if (const int target = Target(pick, from); target >= 0) Fire(target, report);
    return report;
}

void IndiaBoard::AddBonus(std::string_view card, MoveReport& report) {
    const auto extra = IndiaTurn::Bonus(position, arms, report.move.plane, card);
    if (!extra) return;
    report.extra.push_back(extra->move);
    report.captured.insert(report.captured.end(), extra->sentHome.begin(), extra->sentHome.end());
    IndiaMove whole = extra->move;
    // The bonus brings its own end point, but the face of the throw is kept, since the shot and
    // its timing still use it.
    whole.dice = report.move.dice;
    report.move = ToLudoMove(whole);
}

int IndiaBoard::Target(const Pick& pick, const IndiaPiece& from) const {
    // The client aims before it knows what cards will do, so a target that is out of reach by now is no offence.
    const std::vector<int> targets = IndiaTurn::ShotTargets(position, arms, pick.piece, from);
    // A pick without a shot fails this test too and falls through to the automatic target.
    if (std::ranges::count(targets, pick.shot)) return pick.shot;
    const std::vector<int> ahead = arms.Targets(position, pick.piece);
    // Targets from where the piece stands now come first; those passed on the way from its start
    // serve when there are none. A negative result means that no shot is fired.
    return arms.AutoTarget(position, pick.piece, ahead.empty() ? targets : ahead);
}

void IndiaBoard::Fire(int target, MoveReport& report) {
    using Shot = IndiaArms::Shot;
    const int shooter = report.move.plane;
    const Shot shot = IndiaTurn::Fire(position, arms, shooter, target, report.move.dice);
    if (shot == Shot::SentHome) report.sentHome.push_back(target);
    if (shot == Shot::Countered) report.sentHome.push_back(shooter);
    report.move.shot = target;
    // A shot on a three takes 700 + 3 * 360 = 1780 ms, while one that ended in healing takes 700.
    report.playTime += Pace::Shot + (shot == Shot::Healed ? 0 : report.move.dice) * Pace::Fireball;
}

}  // namespace ludo::server
