/*
 * Makes one anonymous sign-in at start-up and keeps its outcome for later questions.
 */
#include "account/online_services.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"

namespace ludo {
namespace {

std::optional<bool> signedIn;

}  // namespace

void LocalOnlineServices::Initialise() {
    identity = Device::Identifier();
}

void PlayerAuthentication::SignInAtStartup(OnlineServices& services) {
    // Any standard exception from the service ends here as a warning and a false outcome, so
    // start-up goes on.
    try {
        if (!services.Initialised()) services.Initialise();
        // An identity that the service already holds is kept rather than requested again.
        if (services.PlayerId().empty()) services.SignInAnonymously();
        Log::Info("Device id for online services, apart from the game's accounts: {}", services.PlayerId());
        signedIn = true;
    } catch (const std::exception& error) {
        Log::Warn("Anonymous sign-in failed: {}", error.what());
        signedIn = false;
    }
}

std::optional<bool> PlayerAuthentication::SignedIn() {
    return signedIn;
}

}  // namespace ludo
