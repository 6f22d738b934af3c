/*
 * Sends the feedback requests and folds their answers into the local conversation, the quota and
 * SignIn::feedbackUnread. Fetch, Read and Send all pass the reply's body to ApplyFeedbackList,
 * which changes nothing if the body cannot be parsed.
 */
#include "account/feedback.h"

#include <algorithm>

#include <fmt/format.h>

#include "session/api.h"

namespace ludo {
namespace {

struct FeedbackList {
    int left = Feedback::DailyQuota;
    int unread = 0;
    std::string message;
    // Empty when the answer carries no list, which keeps the known messages; a list without
    // entries replaces them.
    std::optional<std::vector<FeedbackItem>> items;

    void ReadJson(JsonReader& json) { JSON_FIELDS(json, left, unread, message, items); }
};

}  // namespace

std::string Feedback::QuotaText() const {
    // The text for a used-up quota spells out the 3 itself, so it has to change together with
    // DailyQuota.
    return left <= 0 ? "今日已反馈 3 次，明天再来" : fmt::format("今日还可反馈 {} 次", left);
}

Task Feedback::Fetch() {
    const Reply reply = co_await Api::Get("/api/feedback");
    if (reply.ok) ApplyFeedbackList(reply.body);
}

Task Feedback::Read() {
    co_await Fetch();
    const Reply reply = co_await Api::Post("/api/feedback/read");
    if (!reply.ok) co_return;
    ApplyFeedbackList(reply.body);
    SignIn::feedbackUnread = 0;
}

TaskOf<Feedback::Sent> Feedback::Send(std::string text) {
    const Form form{{"text", text}};
    const Reply reply = co_await Api::Post("/api/feedback", form);
    // A refused message may still bring the list and its quota, so the body is read whatever the
    // status.
    std::string message = ApplyFeedbackList(reply.body);
    if (!reply.ok && message.empty()) message = RefusalWords(reply.status, reply.body);
    if (reply.ok) KeepSent(text);
    co_return {reply.ok, std::move(message)};
}

std::string Feedback::ApplyFeedbackList(std::string_view json) {
    std::optional<FeedbackList> list = ParseJson<FeedbackList>(json);
    if (!list) return {};
    left = list->left;
    SignIn::feedbackUnread = list->unread;
    if (list->items) items = std::move(*list->items);
    return list->message;
}

// Runs after the answer's list has been taken, which would otherwise overwrite the addition. It
// appends the text only if no message of the player already reads the same.
void Feedback::KeepSent(const std::string& text) {
    const auto isSent = [&](const FeedbackItem& item) { return !item.admin && item.text == text; };
    if (std::ranges::none_of(items, isSent)) items.push_back({.text = text});
}

}  // namespace ludo
