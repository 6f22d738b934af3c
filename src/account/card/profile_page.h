#pragma once

#include "account/card/profile_card.h"
#include "look/login_marks.h"

namespace ludo {

/// The card's first page: the portrait, name, login and points, beside the keys to everything else.
class ProfilePage final : public Widget {
public:
    static constexpr float Height = 632;

    explicit ProfilePage(ProfileCard& owner) : card(owner) {}

private:
    /// What the lines that follow the account were last written from.
    struct Shown {
        int balance = 0;
        int feedbackLeft = 0;
        std::string mail;
    };

    void Wake() override;
    void Update() override;

    void BuildHeading();
    void BuildColumn();
    void BuildActions();
    Image& ActionRow(std::string_view caption, float top, bool withNote, LoginMarks::Mark icon, Kit::Action action);
    void WriteLines();
    /// Forgets the remembered login and signs out; a guest that only this device knows is warned of first.
    void SwitchAccount();

    ProfileCard& card;
    Ref<LudoText> mailLine;
    Ref<LudoText> minePoints;
    Ref<LudoText> mineRemaining;
    OwnedObject guestWarning;
    Shown shown;
};

}  // namespace ludo
