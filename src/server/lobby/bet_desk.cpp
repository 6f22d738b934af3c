/*
 * Takes a player's bets, follows them from throw to throw and settles them through the ledger.
 * Recent bets are kept newest change first, and the open ones are found by searching that list. A
 * settled win is also held by kind until it is claimed, while running totals follow stakes,
 * payouts and exchanges.
 */
#include "server/lobby/bet_desk.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "server/texts.h"

namespace ludo::server {
namespace {

/// The client looks for new wins among this many bets, so no more may be settled at once.
constexpr std::size_t Window = 8;

bool IsOpen(const Bet& bet) {
    return bet.status == Bet::Status::Open;
}

}  // namespace

Bet BetDesk::Place(Bet bet) {
    Require(Bet::IsPick(bet.kind, bet.pick), Refusals::BadBet);
    Require(bet.stake >= Bet::MinStake && bet.stake <= Bet::MaxStake, Refusals::BadBetStake);
    Require(bet.stake <= account.balance, Refusals::TooPoor);
    // The bet is added after this check, so 7 open bets still allow an eighth.
    Require(OpenBets().size() < Window, Refusals::TooManyBets);

    // The id comes from the ledger and must be set before the bet enters the list, where bets are
    // told apart by it.
    bet.id = ledger.PlaceBet(account, bet);
    tally.staked += bet.stake;
    Promote(bet);
    return bet;
}

bool BetDesk::Observe(int thrower, int face) {
    std::vector<Bet> open = OpenBets();
    // Wins go last, which puts them first in the list.
    std::ranges::sort(open, {}, [&](const Bet& bet) {
        return std::pair(bet.After(thrower, face).status == Bet::Status::Won, bet.id);
    });

    bool settled = false;
    for (Bet& bet : open) {
        const Bet next = bet.After(thrower, face);
        // Unchanged faces mean that this throw did not count for the bet, so nothing is written.
        if (next.faces == bet.faces) continue;
        // From here on the bet itself is read, not the computed next state, so this call has to
        // bring it up to date.
        ledger.UpdateBet(account, bet, next);
        // A bet that stays open is replaced where it stands and does not move to the front.
        if (IsOpen(bet)) {
            *std::ranges::find(recent, bet.id, &Bet::id) = bet;
            continue;
        }

        settled = true;
        Promote(bet);
        tally.kept += bet.payout;
        // A newer win of the same kind replaces one that has not been claimed.
        if (bet.status == Bet::Status::Won && bet.kind == Bet::Kind::Face) faceWin = bet;
        if (bet.status == Bet::Status::Won && bet.kind == Bet::Kind::Sum) sumWin = bet;
    }
    return settled;
}

void BetDesk::RefundOpen() {
    // The loop runs over copies, so Promote may reorder the list meanwhile.
    for (Bet& bet : OpenBets()) {
        Bet refunded = bet;
        refunded.status = Bet::Status::Refunded;
        refunded.payout = bet.stake;
        ledger.UpdateBet(account, bet, refunded);
        tally.staked -= bet.stake;
        Promote(bet);
    }
}

void BetDesk::Claim(Bet::Kind kind, bool keepPoints) {
    std::optional<Bet>& win = kind == Bet::Kind::Sum ? sumWin : faceWin;
    Require(win.has_value(), Refusals::NothingToDraw);
    if (!keepPoints) {
        const int winnings = win->Winnings();
        // Checked before anything changes, so a refused claim leaves the win in place for another
        // try.
        Require(winnings <= account.balance, Refusals::TooPoor);
        Bet exchanged = *win;
        exchanged.payout = win->stake;
        ledger.UpdateBet(account, *win, exchanged);
        tally.kept -= winnings;
        tally.exchanged += winnings;
    }
    // Reached on both paths, so a win can be claimed once, whether or not the points are kept.
    win.reset();
}

void BetDesk::Promote(const Bet& bet) {
    // The argument must not be an element of this list, since erasing would invalidate it before
    // it is inserted again.
    std::erase_if(recent, [&](const Bet& other) { return other.id == bet.id; });
    recent.insert(recent.begin(), bet);
    if (recent.size() <= Window) return;
    // Past the first 8 entries only settled bets are dropped: with 10 entries whose ninth is open
    // and tenth settled, 9 remain. Open bets have to survive, as they are stored nowhere else
    // here.
    recent.erase(std::remove_if(recent.begin() + Window, recent.end(), std::not_fn(IsOpen)), recent.end());
}

/// Oldest first.
std::vector<Bet> BetDesk::OpenBets() const {
    std::vector<Bet> open;
    std::copy_if(recent.rbegin(), recent.rend(), std::back_inserter(open), IsOpen);
    return open;
}

}  // namespace ludo::server
