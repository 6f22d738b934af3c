#pragma once

#include "account/card/profile_card.h"

namespace ludo {

/// The card's form that gives the account an e-mail address and a password to log in with.
class BindingPage final : public Widget {
public:
    static constexpr float Height = 560;

    explicit BindingPage(ProfileCard& owner) : card(owner) {}

private:
    void Wake() override;

    TextField& AddField(std::string_view placeholder, float top);
    void Save();
    /// It outlives the page: the new login must be remembered even when the card has been closed meanwhile.
    static Task SendBind(Ref<BindingPage> page, std::string email, std::string password);

    ProfileCard& card;
    Ref<TextField> bindMail, bindPass, bindPass2;
    Ref<LudoText> bindHint;
};

}  // namespace ludo
