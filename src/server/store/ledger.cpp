/*
 * Moves points between balances, matches and bets. During play each change of points goes through
 * a Transfer, which writes rows and credits in one transaction and then adds the credits to the
 * accounts in memory. A stake is taken when a match opens or a bet is placed; prizes and payouts
 * are credited when the match closes or the bet is updated. The constructor refunds what was left
 * open straight in the database, so it has to run before any account is loaded.
 */
#include "server/store/ledger.h"

#include <utility>

#include <fmt/ranges.h>

#include "server/store/database.h"

namespace ludo::server {
namespace {

constexpr int HistoryRows = 100;

/// A transaction whose credits reach the accounts in memory only once they are in the database.
class Transfer {
public:
    explicit Transfer(Database& db) : database(db), transaction(db.Begin()) {}

    // Points are negative when a stake is taken. If the balance would fall below zero, the table's
    // CHECK makes the update throw, and the whole transaction rolls back as the Transfer is
    // destroyed.
    void Credit(Account& account, int points) {
        database.Run("UPDATE accounts SET balance = balance + ? WHERE id = ?", points, account.key);
        credits.emplace_back(&account, points);
    }

    void Commit() {
        transaction.commit();
        for (const auto& [account, points] : credits) account->balance += points;
    }

private:
    Database& database;
    SQLite::Transaction transaction;
    std::vector<std::pair<Account*, int>> credits;
};

Bet ReadBet(Database::Row& row) {
    Bet bet{.id = row.getColumn("id").getInt(),
            .placedAt = Database::TimeOf(row.getColumn("placed_at")),
            .kind = static_cast<Bet::Kind>(row.getColumn("kind").getInt()),
            .seat = row.getColumn("seat").getInt(),
            .targetSeat = row.getColumn("target_seat").getInt(),
            .pick = row.getColumn("pick").getInt(),
            .stake = row.getColumn("stake").getInt(),
            .status = static_cast<Bet::Status>(row.getColumn("status").getInt()),
            .payout = row.getColumn("payout").getInt()};
    const std::string faces = row.getColumn("faces").getString();
    // One digit for each seat: '0300' gives seat 1 a 3 and the others 0. A shorter text makes at()
    // throw.
    for (int seat = 0; seat < SeatCount; ++seat) bet.faces[seat] = faces.at(seat) - '0';
    return bet;
}

}  // namespace

Ledger::Ledger(Database& db) : database(db) {
    constexpr int Open = static_cast<int>(Bet::Status::Open);
    SQLite::Transaction transaction = database.Begin();
    // The stakes are summed first because UPDATE FROM uses only one joined row for each account.
    // With a match stake of 100 and two open bets of 20 the account gets 140 at once; a plain
    // UNION would merge the equal bets and give 120.
    database.Run(R"sql(
        UPDATE accounts SET balance = balance + owed.points
        FROM (SELECT account, sum(stake) AS points
              FROM (SELECT account, stake FROM matches JOIN entries ON match_id = id WHERE is_open
                    UNION ALL SELECT account, stake FROM bets WHERE status = ?)
              GROUP BY account) AS owed
        WHERE id = owed.account)sql",
                 Open);
    // Has to come after the sum above and before the next statement, which clears the `is_open`
    // that both select by.
    database.Run("UPDATE entries SET prize = stake FROM matches WHERE match_id = id AND is_open");
    database.Run("UPDATE matches SET is_open = 0 WHERE is_open");
    database.Run("UPDATE bets SET status = ?, payout = stake WHERE status = ?", static_cast<int>(Bet::Status::Refunded),
                 Open);
    transaction.commit();
}

int Ledger::OpenMatch(GameKind kind, int stake, const std::string& leagueWeek, const Players& players) {
    Transfer transfer(database);
    const int match = database.Insert("INSERT INTO matches (kind, stake, league_week) VALUES (?, ?, ?)",
                                      static_cast<int>(kind), stake, leagueWeek);
    for (Account* player : players) {
        if (!player) continue;
        database.Run("INSERT INTO entries (match_id, account) VALUES (?, ?)", match, player->key);
        transfer.Credit(*player, -stake);
    }
    transfer.Commit();
    return match;
}

void Ledger::CloseMatch(int match, const Players& players, const PerSeat<int>& places, const PerSeat<int>& prizes) {
    Transfer transfer(database);
    database.Run("UPDATE matches SET is_open = 0 WHERE id = ?", match);
    for (int seat = 0; seat < SeatCount; ++seat) {
        if (!players[seat]) continue;
        database.Run("UPDATE entries SET place = ?, prize = ? WHERE match_id = ? AND account = ?", places[seat],
                     prizes[seat], match, players[seat]->key);
        transfer.Credit(*players[seat], prizes[seat]);
    }
    transfer.Commit();
    ++revision;
}

void Ledger::PayOut(int match, int stake, const Players& players, const PerSeat<int>& places) {
    PerSeat<int> prizes{};
    for (int seat = 0; seat < SeatCount; ++seat) prizes[seat] = Prize(places[seat], stake);
    CloseMatch(match, players, places, prizes);
}

void Ledger::CallOff(int match, int stake, const Players& players) {
    // Place 0 keeps the match out of LeagueResults, except for those who forfeited.
    CloseMatch(match, players, {}, {stake, stake, stake, stake});
}

void Ledger::Forfeit(int match, const Account& account) {
    database.Run("UPDATE entries SET forfeited = 1 WHERE match_id = ? AND account = ?", match, account.key);
    ++revision;
}

std::vector<Ledger::LeagueResult> Ledger::LeagueResults(const std::string& week) {
    const auto read = [](Database::Row& row) {
        return LeagueResult{row.getColumn(0).getInt(), row.getColumn(1).getInt(),
                            static_cast<GameKind>(row.getColumn(2).getInt()), row.getColumn(3).getInt()};
    };
    // A forfeit counts as place 0 whatever place was stored, and at once, while the match may
    // still be open.
    return database.Rows(read, R"sql(
        SELECT account, id, kind, iif(forfeited, 0, place) FROM matches JOIN entries ON match_id = id
        WHERE league_week = ? AND (forfeited OR place > 0) ORDER BY id)sql",
                         week);
}

int Ledger::PlaceBet(Account& account, const Bet& bet) {
    Transfer transfer(database);
    const int id = database.Insert(
        "INSERT INTO bets (account, placed_at, kind, seat, target_seat, pick, stake) VALUES (?, ?, ?, ?, ?, ?, ?)",
        account.key, Database::Stamp(bet.placedAt), static_cast<int>(bet.kind), bet.seat, bet.targetSeat, bet.pick,
        bet.stake);
    transfer.Credit(account, -bet.stake);
    transfer.Commit();
    return id;
}

void Ledger::UpdateBet(Account& account, Bet& bet, const Bet& next) {
    Transfer transfer(database);
    database.Run("UPDATE bets SET status = ?, faces = ?, payout = ? WHERE id = ?", static_cast<int>(next.status),
                 fmt::to_string(fmt::join(next.faces, "")), next.payout, bet.id);
    // Only the change since the last payout is credited: from 0 to 150 gives 150, and the same
    // update again gives 0. So `bet` has to hold what the table holds, and takes `next` only after
    // the commit.
    transfer.Credit(account, next.payout - bet.payout);
    transfer.Commit();
    bet = next;
}

std::vector<Bet> Ledger::History(const Account& account, const std::string& search) {
    // The search matches any part of the number as Slip writes it, so '07' finds bet 7, A0007. An
    // empty search leaves no bet out, as instr then returns 1.
    return database.Rows(
        ReadBet,
        "SELECT * FROM bets WHERE account = ? AND instr(printf('A%04d', id), upper(?)) ORDER BY id DESC LIMIT ?",
        account.key, search, HistoryRows);
}

std::string Ledger::Slip(int betId) {
    return fmt::format("A{:04}", betId);
}

int Ledger::Count(const char* counter) {
    // The first call for a name inserts 1 and later ones add 1, so the row read next is sure to
    // exist.
    database.Run("INSERT INTO counters VALUES (?, 1) ON CONFLICT (name) DO UPDATE SET value = value + 1", counter);
    return database.Value<int>("SELECT value FROM counters WHERE name = ?", counter).value();
}

}  // namespace ludo::server
