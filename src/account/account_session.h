#pragma once

#include <functional>
#include <string>

#include "account/feedback.h"
#include "account/identity_chip.h"
#include "session/channel.h"

namespace ludo {

class ProfileCard;

/// All that belongs to one signed-in account: its presence channel, feedback, portrait, chip and card. The account's
/// requests run as tasks of this component, so sign-out, which destroys it, leaves nothing to the next account.
class AccountSession final : public Component {
public:
    explicit AccountSession(std::function<bool(std::string_view)> catalogs) : takeCatalogPush(std::move(catalogs)) {}

    IdentityChip& Chip() const { return *chip; }
    /// Toggles the profile card.
    void OpenMine();
    /// Opens the card on the form that binds an e-mail address.
    void OpenBinding();

    /// Lets the player choose a picture of their own, and uploads it as the portrait.
    void PickFromAlbum();
    /// Makes an e-mail address and a password the account's login. Gives the refusal, or nothing on success.
    TaskOf<std::string> Bind(std::string email, std::string pass);

    /// Empty while there is none, or it is not known yet.
    const std::string& LoginMail() const { return loginMail; }

    Feedback feedback;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void DrainPresence();
    Task FetchBalance();

    std::function<bool(std::string_view)> takeCatalogPush;
    Channel presence{{.reconnect = true, .pause = 2}};
    bool presenceOpen = false;
    std::string loginMail;
    Ref<IdentityChip> chip;
    Ref<ProfileCard> card;
    TaskHandle albumPick;
    /// Seconds until the badges are painted again.
    float badgeScan = 0;
};

}  // namespace ludo
