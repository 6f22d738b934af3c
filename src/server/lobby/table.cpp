/*
 * Plays one match for a room and books it in the ledger, from its opening to the payout or the
 * calling off. Players' requests and the server's own turns share Throw and Move, which check the
 * state, let the match act and then announce the result. Bets and cards are a side game that the
 * league shuts out.
 */
#include "server/lobby/table.h"

#include <algorithm>

#include "engine/core/log.h"
#include "server/texts.h"

namespace ludo::server {

Table::Table(Venue& shared, int roomId, Terms agreed, const Players& seated)
    : venue(shared),
      room(roomId),
      terms(std::move(agreed)),
      players(seated),
      id(venue.ledger.OpenMatch(terms.kind, terms.stake, terms.leagueWeek, players)),
      match({terms.kind, terms.IsLeague(), [&ledger = venue.ledger] { return ledger.NewCardId(); }}, venue.clock,
            venue.chance) {
    for (int seat = 0; seat < SeatCount; ++seat) {
        if (players[seat]) desks[seat].emplace(venue.ledger, *players[seat]);
    }
}

void Table::RequireInPlay() const {
    // A winner closes the match to requests, although running stays true until the payout.
    Require(running && !match.HasWinner(), Refusals::MatchOver);
}

void Table::RequireSideGame() const {
    Require(!terms.IsLeague(), Refusals::NotInLeague);
    RequireInPlay();
}

ThrowReport Table::Throw(int seat) {
    RequireInPlay();
    ThrowReport report = match.Throw(seat);
    venue.events.Thrown(room, match, report);
    // The throw stands even if it cannot be booked.
    if (report.first) Log::Guarded("settling bets", [&] { SettleBets(report); });
    return report;
}

void Table::SettleBets(const ThrowReport& report) {
    bool settled = false;
    // The |= does not short-circuit, so the remaining desks still see the throw after one has
    // settled. Seats without a player have no desk.
    for (std::optional<BetDesk>& desk : desks) settled |= desk && desk->Observe(report.seat, report.dice);
    if (settled) venue.events.BetsSettled(room);
}

MoveReport Table::Move(int seat, Pick pick) {
    RequireInPlay();
    MoveReport report = match.Move(seat, pick);
    venue.events.Moved(room, match, report);
    return report;
}

Bet Table::PlaceBet(int seat, Bet::Kind kind, int pick, int stake) {
    RequireSideGame();
    return desks[seat]->Place({.placedAt = venue.clock.Now(),
                               .kind = kind,
                               .seat = seat,
                               .targetSeat = kind == Bet::Kind::Sum ? -1 : Bet::TargetOf(match.Turn()),
                               .pick = pick,
                               .stake = stake});
}

std::vector<SkillCard> Table::Draw(int seat, Bet::Kind kind, bool keepPoints) {
    RequireSideGame();
    Require(terms.stake > 0, Refusals::NoPracticeCards);
    desks[seat]->Claim(kind, keepPoints);

    std::vector<SkillCard> cards(kind == Bet::Kind::Sum && !keepPoints ? venue.chance.Between(2, 3) : 1);
    std::ranges::generate(cards, [&] { return match.GiveCard(seat, venue.chance.Card()); });
    return cards;
}

void Table::Bind(int seat, int cardId, int piece) {
    RequireSideGame();
    match.Bind(seat, cardId, piece);
}

void Table::Update(const PerSeat<bool>& away) {
    if (!running) return;
    if (match.IsOver()) return PayOut();

    match.UpdateAirdrops();
    const int seat = match.Turn();
    if (!match.IsDue(IsBot(seat) || away[seat])) return;
    if (match.Dice() == 0) {
        Throw(seat);
    } else {
        Move(seat, match.Choose());
    }
    // The seat was read before the throw or move, which may have passed the turn on. A person's
    // loose cards are left alone, even while they are away.
    if (IsBot(seat)) match.BindLooseCards(seat);
}

void Table::GiveUp(int seat) {
    // Once there is a winner the places are earned, and going early costs nobody theirs.
    if (match.HasWinner()) return PayOut();
    // Booked while the seat is still held, so that a failed booking leaves the player in the
    // match.
    if (terms.IsLeague()) venue.ledger.Forfeit(id, *players[seat]);
    givenUp[seat] = true;
    // One seat that is not a bot keeps the match going; without any, open bets are refunded and
    // the match is called off with no places.
    for (int other = 0; other < SeatCount; ++other) {
        if (!IsBot(other)) return;
    }
    RefundOpenBets();
    venue.ledger.CallOff(id, terms.stake, players);
    running = false;
}

void Table::RefundOpenBets() {
    for (std::optional<BetDesk>& desk : desks) {
        if (desk) desk->RefundOpen();
    }
}

void Table::PayOut() {
    PerSeat<int> earned{};
    std::ranges::transform(Rank(), earned.begin(), &Standing::rank);
    RefundOpenBets();
    // The match stops running after this call, not before: if booking throws, a later Update can
    // try the payout again.
    venue.ledger.PayOut(id, terms.stake, players, earned);
    places = earned;
    running = false;
    venue.events.BetsSettled(room);
}

int Table::SeatOf(const Account& account) const {
    // An account that is not found yields SeatCount, one past the last seat. Whoever gave up
    // counts as not seated, which frees them for another room.
    const int seat = static_cast<int>(std::ranges::find(players, &account) - players.begin());
    return IsSeat(seat) && !givenUp[seat] ? seat : -1;
}

PerSeat<Standing> Table::Rank() const {
    return match.Rank(terms.IsLeague() ? givenUp : PerSeat<bool>{});
}

}  // namespace ludo::server
