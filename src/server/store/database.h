#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>

#include "server/clock.h"

namespace ludo::server {

/// The one SQLite file of a data folder. Values only ever reach a statement as bound parameters.
/// A failure throws `SQLite::Exception`.
class Database {
public:
    using Row = SQLite::Statement;

    /// Makes the file, readable by its owner alone, and its tables when they are missing.
    explicit Database(const std::filesystem::path& dataFolder, bool skipSync = false);

    /// The file of a data folder's database, whether or not it is there yet.
    static std::filesystem::path FileIn(const std::filesystem::path& dataFolder);

    /// Rolls back unless it is committed.
    SQLite::Transaction Begin() { return SQLite::Transaction(connection, SQLite::TransactionBehavior::IMMEDIATE); }

    template <class... Values>
    Row Prepare(const char* sql, const Values&... values) {
        Row statement(connection, sql);
        SQLite::bind(statement, values...);
        return statement;
    }

    template <class... Values>
    void Run(const char* sql, const Values&... values) {
        Prepare(sql, values...).exec();
    }

    /// Returns the new row's id.
    template <class... Values>
    int Insert(const char* sql, const Values&... values) {
        Run(sql, values...);
        return static_cast<int>(connection.getLastInsertRowid());
    }

    /// The first column of the first row.
    template <class T, class... Values>
    std::optional<T> Value(const char* sql, const Values&... values) {
        Row row = Prepare(sql, values...);
        if (!row.executeStep()) return std::nullopt;
        if constexpr (std::is_same_v<T, std::string>) {
            return row.getColumn(0).getString();
        } else {
            return row.getColumn(0).getInt();
        }
    }

    /// Every row, as `read` makes it into a record.
    template <class Read, class... Values>
    auto Rows(Read read, const char* sql, const Values&... values) {
        std::vector<std::invoke_result_t<Read, Row&>> records;
        for (Row row = Prepare(sql, values...); row.executeStep();) records.push_back(read(row));
        return records;
    }

    static std::int64_t Stamp(Time time) { return time.time_since_epoch().count(); }
    static Time TimeOf(const SQLite::Column& stamp) { return Time(Millis(stamp.getInt64())); }

private:
    SQLite::Database connection;
};

}  // namespace ludo::server
