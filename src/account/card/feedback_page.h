#pragma once

#include "account/card/profile_card.h"

namespace ludo {

/// The card's chat with the game's service.
class FeedbackPage final : public Widget {
public:
    static constexpr float Height = 760;

    explicit FeedbackPage(ProfileCard& owner) : card(owner) {}

    bool Typing() const { return feedbackField->Editing(); }
    /// Fetches a reply that has just come, marks it as read and shows it, leaving what is being typed alone.
    void TakeLiveReply();

private:
    void Wake() override;

    void BuildInput(bool open);
    void FillFeedbackLog();
    Task ReadReply();
    void Send();
    /// It outlives the page: a message still goes out when the player leaves at once.
    static Task SendFeedback(Ref<FeedbackPage> page, std::string text);

    ProfileCard& card;
    Ref<LudoText> feedbackHint;
    Ref<ScrollView> feedbackLog;
    Ref<TextField> feedbackField;
    TaskHandle takingReply;
};

}  // namespace ludo
