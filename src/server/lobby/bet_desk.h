#pragma once

#include <optional>
#include <span>
#include <vector>

#include "server/store/ledger.h"

namespace ludo::server {

/// One player's bets in one match.
class BetDesk {
public:
    struct Tally {
        /// Refunded bets count for nothing.
        int staked = 0;
        /// What came back from won bets and stayed, stakes included.
        int kept = 0;
        /// Winnings handed back for cards.
        int exchanged = 0;
    };

    BetDesk(Ledger& book, Account& bettor) : ledger(book), account(bettor) {}

    /// Refuses a bad pick or stake, and more than the player has.
    Bet Place(Bet bet);
    /// Takes a seat's first throw. True when that settled a bet.
    bool Observe(int thrower, int face);
    void RefundOpen();
    /// Claims the cards of the latest win of that kind, once; unless `keepPoints`, its winnings pay for them.
    void Claim(Bet::Kind kind, bool keepPoints);

    /// Every open bet and the last few settled ones. What changed last comes first, and wins before losses.
    std::span<const Bet> Recent() const { return recent; }
    const Tally& Totals() const { return tally; }

private:
    void Promote(const Bet& bet);
    std::vector<Bet> OpenBets() const;

    Ledger& ledger;
    Account& account;
    std::vector<Bet> recent;
    std::optional<Bet> faceWin;
    std::optional<Bet> sumWin;
    Tally tally;
};

}  // namespace ludo::server
