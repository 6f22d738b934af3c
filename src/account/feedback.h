#pragma once

#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/net/json.h"

namespace ludo {

struct FeedbackItem {
    /// A reply of the service, not a message of the player.
    bool admin = false;
    std::string text;

    void ReadJson(JsonReader& json) { JSON_FIELDS(json, admin, text); }
};

/// The presence channel's news of a reply.
struct FeedbackPush {
    int unread = 0;
    /// Empty when only the count has changed.
    std::string text;

    void ReadJson(JsonReader& json) { JSON_FIELDS(json, unread, text); }
};

/// The player's conversation with the game's service. It keeps SignIn::feedbackUnread up to date. A request that fails
/// leaves everything as it was.
class Feedback {
public:
    static constexpr int DailyQuota = 3;

    struct Sent {
        bool ok = false;
        /// The reason for a refusal: the message of the list it came with, else what the reply says
        /// (`RefusalWords`). It may be empty.
        std::string message;
    };

    /// Oldest first.
    const std::vector<FeedbackItem>& Items() const { return items; }
    /// How many messages the player may still send today.
    int Left() const { return left; }
    std::string QuotaText() const;

    Task Fetch();
    /// Fetches the conversation and marks all of it as read.
    Task Read();
    TaskOf<Sent> Send(std::string text);

private:
    /// Takes the list that every feedback request is answered with, and gives its message.
    std::string ApplyFeedbackList(std::string_view json);
    void KeepSent(const std::string& text);

    std::vector<FeedbackItem> items;
    int left = DailyQuota;
};

}  // namespace ludo
