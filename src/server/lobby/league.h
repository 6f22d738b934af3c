#pragma once

#include <map>
#include <string>
#include <unordered_set>

#include "server/lobby/league_table.h"
#include "server/lobby/matchmaker.h"
#include "server/lobby/rooms.h"
#include "server/store/league_roster.h"

namespace ludo::server {

/// The weekly league. Weeks begin on Monday at 00:00 UTC, and a game counts for the week in which it began.
class League {
public:
    League(const Clock& serverClock, Ledger& book, Database& database, Rooms& allRooms);

    void Enroll(const Account& account);
    void Queue(Account& account, GameKind kind);
    void Accept(const Account& account, const std::string& ticketId, const std::string& group);
    void Cancel(const Account& account) { matchmaker.Cancel(account); }
    /// Forfeits the running game, for no points.
    void Quit(const Account& account, int matchId);
    void Claim(const Account& account);
    void Update();

    /// The date of its Monday.
    const std::string& Week() const { return week; }
    Time Close() const { return close; }
    /// Stands for the account during this week.
    std::string AliasOf(const Account& account) const;
    bool HasEnrolled(const Account& account) const { return enrolled.contains(account.key); }
    const Ticket* TicketOf(const Account& account) { return matchmaker.Visit(account); }
    /// The room of the account's running league game, or null.
    const Room* RoomOf(const Account& account) const;
    const LeagueRecord& RecordOf(const Account& account);
    /// The week's games of that kind, a running one included.
    int Used(const Account& account, GameKind kind);

private:
    void BeginWeek();

    const Clock& clock;
    Ledger& ledger;
    Rooms& rooms;
    LeagueRoster roster;
    Matchmaker matchmaker;

    std::string week;
    Time close;
    std::unordered_set<int> enrolled;
    std::map<int, LeagueRecord> records;
    /// The ledger's revision that `records` was tallied at.
    std::optional<int> tallied;
};

}  // namespace ludo::server
