#include "server/store/database.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "server/names.h"

namespace ludo::server {
namespace {

constexpr int BusyTimeoutMs = 3000;
constexpr int SchemaVersion = 3;

// Times are milliseconds since 1970. A deleted account keeps its row, without a password, so that its name stays
// taken. Names are kept as they were given; `name_key` is what tells them apart, and `name_skeleton` what they draw
// as. Names made before either may share one. A match is open until its stakes have been paid out or back.
constexpr const char* Schema = R"sql(
CREATE TABLE accounts (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL UNIQUE COLLATE NOCASE,
    name_key TEXT NOT NULL,
    name_skeleton TEXT NOT NULL,
    email TEXT UNIQUE,
    phone TEXT,
    password_hash TEXT,
    balance INTEGER NOT NULL CHECK (balance >= 0));
CREATE INDEX accounts_by_name_key ON accounts (name_key);
CREATE INDEX accounts_by_name_skeleton ON accounts (name_skeleton);
CREATE TABLE avatars (account INTEGER PRIMARY KEY REFERENCES accounts, picture BLOB NOT NULL);
CREATE TABLE tokens (id INTEGER PRIMARY KEY, hash TEXT NOT NULL UNIQUE, account INTEGER NOT NULL REFERENCES accounts);
CREATE INDEX tokens_by_account ON tokens (account);

CREATE TABLE matches (
    id INTEGER PRIMARY KEY,
    kind INTEGER NOT NULL,
    stake INTEGER NOT NULL,
    league_week TEXT NOT NULL,
    is_open INTEGER NOT NULL DEFAULT 1);
CREATE INDEX matches_by_week ON matches (league_week);
CREATE TABLE entries (
    match_id INTEGER NOT NULL REFERENCES matches,
    account INTEGER NOT NULL REFERENCES accounts,
    place INTEGER NOT NULL DEFAULT 0,
    prize INTEGER NOT NULL DEFAULT 0,
    forfeited INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (match_id, account));
CREATE TABLE bets (
    id INTEGER PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts,
    placed_at INTEGER NOT NULL,
    kind INTEGER NOT NULL,
    seat INTEGER NOT NULL,
    target_seat INTEGER NOT NULL,
    pick INTEGER NOT NULL,
    stake INTEGER NOT NULL,
    status INTEGER NOT NULL DEFAULT 0,
    faces TEXT NOT NULL DEFAULT '0000',
    payout INTEGER NOT NULL DEFAULT 0);
CREATE INDEX bets_by_account ON bets (account);
CREATE TABLE counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL);

CREATE TABLE league_players (
    week TEXT NOT NULL,
    account INTEGER NOT NULL REFERENCES accounts,
    honours TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (week, account));

CREATE TABLE feedback (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    account INTEGER NOT NULL REFERENCES accounts,
    is_reply INTEGER NOT NULL,
    is_read INTEGER NOT NULL DEFAULT 0,
    sent_at INTEGER NOT NULL,
    text TEXT NOT NULL);
CREATE INDEX feedback_by_account ON feedback (account);
)sql";

// SQLite adds a column that may not be null only with a default, so each column below takes an empty one, which no
// name has, until `RekeyNames` fills it in.

/// The first version kept no `name_key`.
void AddNameKeys(Database& database) {
    database.Run("ALTER TABLE accounts ADD COLUMN name_key TEXT NOT NULL DEFAULT ''");
    database.Run("CREATE INDEX accounts_by_name_key ON accounts (name_key)");
}

/// The second kept no `name_skeleton`.
void AddNameSkeletons(Database& database) {
    database.Run("ALTER TABLE accounts ADD COLUMN name_skeleton TEXT NOT NULL DEFAULT ''");
    database.Run("CREATE INDEX accounts_by_name_skeleton ON accounts (name_skeleton)");
}

/// Gives every name the key and the skeleton that this version makes of it: the second version's keys told runs of
/// spaces apart.
void RekeyNames(Database& database) {
    const auto names = database.Rows(
        [](Database::Row& row) { return std::pair(row.getColumn(0).getInt(), row.getColumn(1).getString()); },
        "SELECT id, name FROM accounts");
    for (const auto& [id, name] : names) {
        database.Run("UPDATE accounts SET name_key = ?, name_skeleton = ? WHERE id = ?", NameKey(name),
                     NameSkeleton(name), id);
    }
}

std::string PrivateFile(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const fs::path file = Database::FileIn(folder);
    if (!fs::exists(file)) {
        std::ofstream(file).close();
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    }
    return file.string();
}

}  // namespace

std::filesystem::path Database::FileIn(const std::filesystem::path& dataFolder) {
    return dataFolder / "ludo.db";
}

Database::Database(const std::filesystem::path& dataFolder, bool skipSync)
    : connection(PrivateFile(dataFolder), SQLite::OPEN_READWRITE, BusyTimeoutMs) {
    // With a write-ahead log a commit survives the death of the process without waiting for the disk.
    connection.exec(skipSync ? "PRAGMA synchronous = OFF" : "PRAGMA synchronous = NORMAL");
    connection.exec("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON; PRAGMA secure_delete = ON");
    // Only for when the `Checkpointer` cannot keep up.
    connection.exec("PRAGMA wal_autocheckpoint = 10000");

    SQLite::Transaction transaction = Begin();
    const int version = Value<int>("PRAGMA user_version").value_or(0);
    if (version > SchemaVersion) throw std::runtime_error("The database was written by a newer server");
    if (version == 0) connection.exec(Schema);
    // One transaction: a server that dies in the middle finds the older version again.
    if (version == 1) AddNameKeys(*this);
    if (version == 1 || version == 2) {
        AddNameSkeletons(*this);
        RekeyNames(*this);
    }
    connection.exec("PRAGMA user_version = " + std::to_string(SchemaVersion));
    transaction.commit();
}

}  // namespace ludo::server
