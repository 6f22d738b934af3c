/*
 * Runs the turns of a match: a throw sets the face, a move uses it up, and then the seat either
 * throws again or passes the turn on. The rules of movement are left to the board, while turn
 * order, refusals, timing, tallies and airdrops are handled here. A face of 0 means that a throw
 * is awaited, and Throw and Move check it so that they alternate. Both count a step, which gives
 * the screens time to show it and renews the deadline.
 */
#include "server/game/match.h"

#include <algorithm>

#include "match/rules/ludo_rules.h"
#include "server/texts.h"

namespace ludo::server {

// The setup is declared before the board, so its kind can be read here. The parameter has been
// moved from by then and must not be used.
Match::Match(Setup matchSetup, const Clock& serverClock, Chance& luck)
    : setup(std::move(matchSetup)), clock(serverClock), chance(luck), board(Board::Make(setup.kind)) {
    if (setup.kind == GameKind::Classic && !setup.league) airdrops.emplace(chance, clock.Now());
    BeginTurn(board->Rules().firstSeat);
    turnClock.Step(clock.Now(), Pace::Opening);
}

void Match::RequireTurn(int seat) const {
    Require(!HasWinner(), Refusals::MatchOver);
    Require(seat == turn, Refusals::NotYourTurn);
}

void Match::BeginTurn(int seat) {
    turn = seat;
    dice = 0;
    firstThrow = true;
    board->BeginTurn();
}

void Match::CountStep(Millis playTime) {
    ++step;
    // The board's poll interval is added because a client may learn of the step that much later.
    turnClock.Step(clock.Now(), playTime + board->Rules().pollInterval);
}

ThrowReport Match::Throw(int seat) {
    RequireTurn(seat);
    Require(dice == 0, Refusals::PickFirst);

    // An escort thus lasts through the other seats' turns until its owner throws again.
    board->Cards().EndEscort(seat);
    dice = chance.Die();
    const ThrowReport report{seat, dice, firstThrow, board->Throw(seat, dice)};
    firstThrow = false;

    const bool passes = report.moves.empty();
    CountStep(passes ? Pace::Throw + Pace::Pass : Pace::Throw);
    // Must come after the step is counted and before the turn passes, which resets the face to 0.
    lastThrow = {seat, dice, step};
    if (passes) BeginTurn(board->Rules().nextSeat(seat));
    return report;
}

MoveReport Match::Move(int seat, Pick pick) {
    RequireTurn(seat);
    Require(dice != 0, Refusals::ThrowFirst);
    Require(!setup.league || pick.shot < 0, Refusals::NotInLeague);

    // Taken before the board moves, as the tally compares the piece's old place with its new one.
    const Planes before = board->Pieces();
    const MoveReport report = board->Move(seat, dice, pick);
    CountStep(report.playTime);
    Count(before[pick.piece], report);
    if (setup.kind == GameKind::Classic) lastMove = {step, report.move, report.captured, report.used};

    // Read before the face is cleared. When the seat goes again, BeginTurn is not called, so the
    // board keeps its count of sixes and its snapshot.
    const bool again = dice == 6 || report.rollForCapture;
    dice = 0;
    if (LudoRules::HasWon(board->Pieces(), seat)) {
        // The match ends 5 seconds from now, or later if the screens are still busy with the
        // winning move. The turn stays with the winner.
        overAt = std::max(clock.Now() + Pace::Finale, turnClock.ShownAt());
    } else if (!again) {
        BeginTurn(board->Rules().nextSeat(seat));
    }
    // Looks at where the piece stands after all cards have acted: one that was sent back to the
    // hangar opens nothing.
    OpenChest(pick.piece);
    return report;
}

void Match::Count(const PlaneState& from, const MoveReport& report) {
    const LudoMove& move = report.move;
    const int seat = SeatOf(move.plane);
    const int runway = board->Rules().runwayLength;
    const int gained = Progress({move.zone, move.cell, move.steps}, runway) - Progress(from, runway);
    // After a rebound the gain is smaller than the distance walked, so the face counts instead.
    // From step 10 to step 16 the gain is 17 - 11 = 6.
    tallies[seat].cellsWalked += move.rebound > 0 ? move.dice : gained;

    for (const int victim : report.sentHome) {
        ++tallies[SeatOf(victim)].hitsTaken;
        // A mover sent back by a counter adds to its own seat's hits taken, but is nobody's hit.
        if (SeatOf(victim) != seat) ++tallies[seat].hits;
    }
}

void Match::OpenChest(int piece) {
    const PlaneState landed = board->Pieces()[piece];
    if (!airdrops || landed.zone != Zone::Track) return;
    if (const auto card = airdrops->Open(landed.cell, SeatOf(piece), clock.Now())) GiveCard(SeatOf(piece), *card);
}

Pick Match::Choose() const {
    Pick pick = board->Choose(turn, dice);
    // Move refuses shots in a league, so the board's choice of one is dropped here.
    if (setup.league) pick.shot = -1;
    return pick;
}

bool Match::IsDue(bool unattended) const {
    return !HasWinner() && clock.Now() >= (unattended ? turnClock.ShownAt() : turnClock.Deadline());
}

void Match::RestartClock(int seat) {
    if (seat == turn) turnClock.Restart(clock.Now());
}

int Match::SecondsLeft() const {
    // Rounded up, so 200 ms still show as 1 second; a deadline that has passed gives 0.
    const auto left = std::chrono::ceil<std::chrono::seconds>(turnClock.Deadline() - clock.Now());
    return std::max(0, static_cast<int>(left.count()));
}

void Match::UpdateAirdrops() {
    if (airdrops && !HasWinner()) airdrops->Update(clock.Now());
}

bool Match::LaunchDrop(int cell) {
    if (airdrops) airdrops->Launch(cell, clock.Now());
    return airdrops.has_value();
}

std::span<const Airdrop> Match::Drops() const {
    return airdrops ? airdrops->Listed() : std::span<const Airdrop>();
}

SkillCard Match::GiveCard(int seat, std::string name) {
    const SkillCard card{setup.newCardId(), std::move(name)};
    board->Cards().Add(seat, card);
    // The name was moved into the card above, so it has to be read from there.
    tallies[seat].cardsDrawn.push_back(card.name);
    return card;
}

void Match::Bind(int seat, int cardId, int piece) {
    Require(std::ranges::count(Cards().CardsOf(seat), cardId, &SkillCard::id) > 0, Refusals::CardGone);
    Require(board->Pieces()[piece].zone != Zone::Home, Refusals::PieceHome);
    const SkillPack::Binding binding = board->Cards().Bind(cardId, piece);
    Require(binding != SkillPack::Binding::AlreadyBound, Refusals::CardBound);
    // Whatever is neither bound now nor bound before is refused as a full piece.
    Require(binding == SkillPack::Binding::Bound, Refusals::PieceFull);
}

void Match::BindLooseCards(int seat) {
    const Planes pieces = board->Pieces();
    auto leadersFirst = PiecesOf(seat);
    // Most steps first, and among equals the lower piece number: steps 12, 30, 30 and 5 on pieces
    // 0 to 3 give the order 1, 2, 0, 3.
    std::ranges::sort(leadersFirst, {}, [&](int piece) { return std::pair(-pieces[piece].steps, piece); });

    for (const SkillCard& card : Cards().CardsOf(seat)) {
        const Zone useful = card.name == Skill::FreeLeave ? Zone::Hangar : Zone::Track;
        for (const int piece : leadersFirst) {
            // The result is ignored, so when a piece is full the card is tried on the next one.
            if (pieces[piece].zone == useful) board->Cards().Bind(card.id, piece);
        }
    }
}

void Match::Arrange(const Opening& opening, bool asStep) {
    for (const auto& [piece, state] : opening.pieces) board->Place(piece, state);
    for (const Opening::Card& card : opening.cards) board->Cards().Bind(GiveCard(card.seat, card.name).id, card.piece);
    // Comes after the pieces are placed, so that the India board takes its snapshot from the
    // arranged position.
    BeginTurn(opening.turn.value_or(turn));
    if (asStep) CountStep(Pace::Opening);
}

PerSeat<Standing> Match::Rank(const PerSeat<bool>& forfeited) const {
    return Standings(board->Pieces(), board->Rules().runwayLength, forfeited);
}

}  // namespace ludo::server
