/*
 * Reads and writes one row for each week and account, with no state of its own; Claim changes
 * nothing for an account that has not enrolled in that week.
 */
#include "server/store/league_roster.h"

#include "server/store/database.h"

namespace ludo::server {

void LeagueRoster::Enroll(const std::string& week, int account) {
    // A second enrolment in the same week meets the primary key and is ignored, so honours already
    // claimed stay.
    database.Run("INSERT OR IGNORE INTO league_players (week, account) VALUES (?, ?)", week, account);
}

std::unordered_set<int> LeagueRoster::Enrolled(const std::string& week) {
    const auto accounts = database.Rows([](Database::Row& row) { return row.getColumn(0).getInt(); },
                                        "SELECT account FROM league_players WHERE week = ?", week);
    return {accounts.begin(), accounts.end()};
}

void LeagueRoster::Claim(const std::string& week, int account, const std::string& honours) {
    database.Run("UPDATE league_players SET honours = ? WHERE week = ? AND account = ?", honours, week, account);
}

}  // namespace ludo::server
