#pragma once

#include "look/kit.h"

namespace ludo {

class AccountSession;
class FeedbackPage;

/// The sheet "我的", over a dimmed screen. It shows one page at a time: the profile, the feedback chat or the form that
/// binds an e-mail address.
class ProfileCard final : public Widget {
public:
    static constexpr float Width = 920;

    /// On a canvas of its own under the session's object.
    static ProfileCard& Open(AccountSession& session);

    explicit ProfileCard(AccountSession& owner) : session(owner) {}

    void Close();
    void BuildMineBody();
    void BuildBindBody();
    /// Shows the chat once the conversation has been fetched and marked as read.
    void OpenFeedback();
    /// Shows the chat anew, with the conversation as it is known.
    void BuildFeedbackBody();
    /// The service has answered: an open chat fetches the reply.
    void TakeLiveReply();

    /// For the pages.
    AccountSession& Session() const { return session; }
    /// The key "返回" in a page's top right corner.
    static void MineBack(UiObject page, Kit::Action action);

private:
    void Wake() override;
    void Update() override;

    /// Replaces the page with an empty one of that height.
    Object& NewPage(std::string name, float height);
    Task ReadThenShowFeedback();
    void Fit();
    float KeyboardLift() const;

    AccountSession& session;
    Ref<Image> card;
    OwnedObject page;
    Ref<FeedbackPage> chat;
    TaskHandle opening;
};

}  // namespace ludo
