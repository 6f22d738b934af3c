#pragma once

#include <functional>

#include "guess/bet_form.h"
#include "guess/bet_ledger.h"
#include "guess/guess_table.h"

namespace ludo {

/// Deals with the server for the viewer's bets in one match: sends them, and polls how they stand while it is active.
class BetDesk final : public Component {
public:
    using Won = std::function<void(const GuessBet&)>;

    BetDesk(GuessTable match, BetForm& betForm, NoticeLine& noticeLine, Won won)
        : table(match), form(betForm), notice(noticeLine), onWon(std::move(won)) {}

    /// Sends what the form shows, unless a bet is on its way already.
    void Submit();
    /// Fetches the state of the bets now. Only the newest such request counts.
    void Kick();
    /// The seat that a face or parity bet would be on. The server's word replaces it with every poll.
    void Aim(int seat);
    const BetLedger& Ledger() const { return ledger; }

private:
    void OnEnable() override;

    Task WatchTarget();
    Task RefreshOnce();
    Task Send(Wager wager, int seat);

    GuessTable table;
    Ref<BetForm> form;
    Ref<NoticeLine> notice;
    Won onWon;

    BetLedger ledger;
    int targetSeat = -1;
    int refreshGen = 0;
    TaskHandle submitting;
    /// The latest bet, if the server took it.
    std::optional<Wager> lastTaken;
    double lastSentAt = 0;
};

}  // namespace ludo
