#pragma once

#include <optional>
#include <string>

namespace ludo {

/// A platform's service of anonymous identities, apart from the game's own accounts. A call that fails throws.
class OnlineServices {
public:
    virtual ~OnlineServices() = default;

    virtual bool Initialised() const = 0;
    virtual void Initialise() = 0;
    virtual void SignInAnonymously() = 0;
    /// Empty until a player is signed in.
    virtual std::string PlayerId() const = 0;
};

/// The desktop's: the identity is the profile's own, and no network is used.
class LocalOnlineServices final : public OnlineServices {
public:
    bool Initialised() const override { return !identity.empty(); }
    void Initialise() override;
    void SignInAnonymously() override { playerId = identity; }
    std::string PlayerId() const override { return playerId; }

private:
    std::string identity;
    std::string playerId;
};

/// The anonymous sign-in at start-up. Nothing in the game depends on how it ends.
namespace PlayerAuthentication {

/// One attempt, whose outcome is logged.
void SignInAtStartup(OnlineServices& services);
/// None before that attempt.
std::optional<bool> SignedIn();

}  // namespace PlayerAuthentication
}  // namespace ludo
