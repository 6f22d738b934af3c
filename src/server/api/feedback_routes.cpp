/*
 * Handles a player's feedback: listing, sending and marking as read all answer with the whole
 * conversation, so even a refused message comes back with the current list. Each handler needs a
 * signed-in player, since Player() throws otherwise. Sending stores the text only after the checks
 * for empty, long and quota have passed, in that order.
 */
#include "engine/core/utf.h"
#include "server/api/call.h"
#include "server/texts.h"

namespace ludo::server {
namespace {

constexpr int MaxMessageLength = 500;

/// A refusal is the same record, with a message.
Response Conversation(const Call& call, const Refusal* refusal = nullptr) {
    Feedback& feedback = call.world.feedback;
    const int account = call.Player().key;
    JsonWriter json;
    json.Field("ok", refusal == nullptr)
        .Field("left", feedback.Left(account, call.world.clock.Now()))
        .Field("unread", feedback.Unread(account))
        .Field("message", refusal ? refusal->text : "")
        .Objects("items", feedback.Conversation(account), [&](const Feedback::Message& message) {
            // Objects has already opened the item's braces, so these fields must go to the same
            // writer, captured by reference.
            json.Field("id", message.id)
                .Field("admin", message.isReply)
                .Field("text", message.text)
                .Field("at", LocalTimeText(message.sentAt));
        });
    return Json(json, refusal ? refusal->status : 200);
}

Answer List(const Call& call) {
    return Conversation(call);
}

Answer Send(const Call& call) {
    const int account = call.Player().key;
    const Time now = call.world.clock.Now();
    const std::string text = Utf::Trim(call.fields.Text("text"));
    // Returned, not thrown: a thrown refusal would be answered by GameService without the
    // conversation. Trimming comes first, so blanks alone count as empty.
    if (text.empty()) return Conversation(call, &Refusals::FeedbackEmpty);
    if (Utf::Length(text) > MaxMessageLength) return Conversation(call, &Refusals::FeedbackLong);
    if (call.world.feedback.Left(account, now) == 0) return Conversation(call, &Refusals::FeedbackQuota);
    call.world.feedback.Send(account, text, now);
    return Conversation(call);
}

Answer MarkRead(const Call& call) {
    call.world.feedback.MarkRead(call.Player().key);
    return Conversation(call);
}

}  // namespace

std::span<const Route> FeedbackRoutes() {
    using enum Request::Method;
    static constexpr Route Routes[] = {
        {Get, "/api/feedback", List},
        {Post, "/api/feedback", Send},
        {Post, "/api/feedback/read", MarkRead},
    };
    // The array is static because GameService keeps pointers to its routes.
    return Routes;
}

}  // namespace ludo::server
