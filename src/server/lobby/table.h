#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/game/match.h"
#include "server/lobby/bet_desk.h"
#include "server/lobby/venue.h"

namespace ludo::server {

struct Terms {
    GameKind kind = GameKind::Classic;
    /// 0 is practice.
    int stake = 0;
    /// Empty outside the league.
    std::string leagueWeek;

    bool IsLeague() const { return !leagueWeek.empty(); }
};

/// A match with the people who play it and the points that ride on it. It outlasts the match, for its results.
class Table {
public:
    /// Takes the stakes.
    Table(Venue& shared, int roomId, Terms agreed, const Players& seated);

    /// Each refuses what the seat may not do now.
    ThrowReport Throw(int seat);
    MoveReport Move(int seat, Pick pick);
    Bet PlaceBet(int seat, Bet::Kind kind, int pick, int stake);
    /// The cards for the seat's latest won bet of that kind.
    std::vector<SkillCard> Draw(int seat, Bet::Kind kind, bool keepPoints);
    void Bind(int seat, int cardId, int piece);

    /// Plays for bots, for those who are away and for those whose time is up, and pays out at the end.
    void Update(const PerSeat<bool>& away);
    /// A bot takes the seat for good. When only bots remain, the match is called off.
    void GiveUp(int seat);

    int Id() const { return id; }
    int Stake() const { return terms.stake; }
    bool IsRunning() const { return running; }
    Match& Game() { return match; }
    const Match& Game() const { return match; }
    /// The seat that the account plays, or -1.
    int SeatOf(const Account& account) const;
    bool IsBot(int seat) const { return !players[seat] || givenUp[seat]; }
    /// Null for a seat that began as a bot.
    const BetDesk* BetsOf(int seat) const { return desks[seat] ? &*desks[seat] : nullptr; }
    PerSeat<Standing> Rank() const;
    /// 0 until the match has been paid out.
    int PlaceOf(int seat) const { return places[seat]; }

private:
    void RequireInPlay() const;
    void RequireSideGame() const;
    void SettleBets(const ThrowReport& report);
    void RefundOpenBets();
    void PayOut();

    Venue& venue;
    int room;
    Terms terms;
    Players players;
    int id;
    Match match;
    PerSeat<std::optional<BetDesk>> desks;
    PerSeat<bool> givenUp{};
    PerSeat<int> places{};
    bool running = true;
};

}  // namespace ludo::server
