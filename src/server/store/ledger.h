#pragma once

#include <string>
#include <vector>

#include "server/game/bet.h"
#include "server/game/board.h"
#include "server/store/accounts.h"

namespace ludo::server {

/// Who sits at a match; null for a bot.
using Players = PerSeat<Account*>;

/// Moves points, each time in one transaction with the record of why. When a call throws, nothing has changed.
class Ledger {
public:
    /// One player's finished or forfeited league game.
    struct LeagueResult {
        int account = 0;
        int match = 0;
        GameKind kind = GameKind::Classic;
        /// 0 for a forfeit.
        int place = 0;
    };

    /// Gives back the stakes and the open bets of every match that the last run did not finish.
    explicit Ledger(Database& db);

    /// Takes the stakes and returns the match's id. The week is empty outside the league.
    int OpenMatch(GameKind kind, int stake, const std::string& leagueWeek, const Players& players);
    void PayOut(int match, int stake, const Players& players, const PerSeat<int>& places);
    void CallOff(int match, int stake, const Players& players);
    void Forfeit(int match, const Account& account);
    /// In the order of the matches.
    std::vector<LeagueResult> LeagueResults(const std::string& week);
    /// Changes whenever those may have.
    int Revision() const { return revision; }

    /// Takes the stake and returns the bet's id.
    int PlaceBet(Account& account, const Bet& bet);
    /// Makes `bet` into `next`, and moves the difference of their payouts.
    void UpdateBet(Account& account, Bet& bet, const Bet& next);
    /// The latest bets whose slip contains `search`, newest first.
    std::vector<Bet> History(const Account& account, const std::string& search);
    /// A bet's order number, such as "A0001".
    static std::string Slip(int betId);

    /// Numbers that never repeat, also after a restart.
    int NewRoomId() { return Count("room"); }
    int NewCardId() { return Count("card"); }

private:
    int Count(const char* counter);
    void CloseMatch(int match, const Players& players, const PerSeat<int>& places, const PerSeat<int>& prizes);

    Database& database;
    int revision = 0;
};

}  // namespace ludo::server
