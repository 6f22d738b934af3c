#pragma once

#include <string>
#include <vector>

#include "server/clock.h"

namespace ludo::server {

class Database;

/// The players' conversations with the service. Replies may also be written by another process.
class Feedback {
public:
    static constexpr int DailyQuota = 3;

    struct Message {
        int id = 0;
        int account = 0;
        std::string accountName;
        bool isReply = false;
        Time sentAt;
        std::string text;
    };

    explicit Feedback(Database& db);

    void Send(int account, const std::string& text, Time now);
    /// False when there is no live account of that name.
    bool Reply(const std::string& accountName, const std::string& text, Time now);
    void MarkRead(int account);

    /// Oldest first.
    std::vector<Message> Conversation(int account);
    int Unread(int account);
    /// Messages that the player may still send on this day, by UTC.
    int Left(int account, Time now);
    /// The replies written since the last call.
    std::vector<Message> TakeNewReplies();
    /// Every conversation, for the operator.
    std::vector<std::string> Lines();

private:
    Database& database;
    int lastTaken = 0;
};

}  // namespace ludo::server
