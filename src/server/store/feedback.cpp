/*
 * Stores players' messages and the answers to them as rows of one table, told apart by `is_reply`.
 * The listings share Select, which joins in the account's name and sorts by id, so that ids stand
 * for the order of writing. TakeNewReplies builds on that order and keeps its place in
 * `lastTaken`, which starts at the highest id in the table: replies older than this object are not
 * returned by it.
 */
#include "server/store/feedback.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/utf.h"
#include "server/store/database.h"

namespace ludo::server {
namespace {

Feedback::Message ReadMessage(Database::Row& row) {
    return {row.getColumn("id").getInt(),
            row.getColumn("account").getInt(),
            row.getColumn("name").getString(),
            row.getColumn("is_reply").getInt() != 0,
            Database::TimeOf(row.getColumn("sent_at")),
            row.getColumn("text").getString()};
}

// The condition becomes part of the SQL text, so callers pass literals and leave the values to
// bound parameters.
template <class... Values>
std::vector<Feedback::Message> Select(Database& database, const char* condition, const Values&... values) {
    const std::string sql = fmt::format(
        "SELECT feedback.*, name FROM feedback JOIN accounts ON account = accounts.id WHERE {} ORDER BY feedback.id",
        condition);
    return database.Rows(ReadMessage, sql.c_str(), values...);
}

}  // namespace

Feedback::Feedback(Database& db) : database(db), lastTaken(db.Value<int>("SELECT max(id) FROM feedback").value_or(0)) {}

void Feedback::Send(int account, const std::string& text, Time now) {
    database.Run("INSERT INTO feedback (account, is_reply, sent_at, text) VALUES (?, 0, ?, ?)", account,
                 Database::Stamp(now), text);
}

bool Feedback::Reply(const std::string& accountName, const std::string& text, Time now) {
    // From a terminal in another encoding, one answer would make the whole conversation unreadable to the client.
    const std::string validText = Utf::Encode(Utf::Decode(text));
    // When no live account has the name, the SELECT gives no row, nothing is inserted and exec
    // returns 0.
    Database::Row insert = database.Prepare(R"sql(
        INSERT INTO feedback (account, is_reply, sent_at, text)
        SELECT id, 1, ?, ? FROM accounts WHERE name = ? AND password_hash IS NOT NULL)sql",
                                            Database::Stamp(now), validText, accountName);
    return insert.exec() > 0;
}

void Feedback::MarkRead(int account) {
    database.Run("UPDATE feedback SET is_read = 1 WHERE account = ? AND is_reply AND NOT is_read", account);
}

std::vector<Feedback::Message> Feedback::Conversation(int account) {
    return Select(database, "account = ?", account);
}

int Feedback::Unread(int account) {
    return *database.Value<int>("SELECT count(*) FROM feedback WHERE account = ? AND is_reply AND NOT is_read",
                                account);
}

int Feedback::Left(int account, Time now) {
    // The day starts at midnight UTC, and replies do not count. A player who sends three messages
    // at 23:59 has 0 left, and 3 again a minute later.
    const int sent =
        *database.Value<int>("SELECT count(*) FROM feedback WHERE account = ? AND NOT is_reply AND sent_at >= ?",
                             account, Database::Stamp(std::chrono::floor<std::chrono::days>(now)));
    return std::max(0, DailyQuota - sent);
}

std::vector<Feedback::Message> Feedback::TakeNewReplies() {
    std::vector<Message> replies = Select(database, "is_reply AND feedback.id > ?", lastTaken);
    // The last row has the highest id: after 7, new replies 9 and 12 move this to 12.
    // AUTOINCREMENT never gives an id twice, so later replies lie above it even when rows have
    // been deleted.
    if (!replies.empty()) lastTaken = replies.back().id;
    return replies;
}

std::vector<std::string> Feedback::Lines() {
    std::vector<std::string> lines;
    for (const Message& message : Select(database, "1")) {
        lines.push_back(fmt::format("{}  {} {}: {}", LocalTimeText(message.sentAt), message.isReply ? "to" : "from",
                                    message.accountName, message.text));
    }
    return lines;
}

}  // namespace ludo::server
