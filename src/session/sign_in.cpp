/*
 * Changes the shared sign-in state and runs the hooks that the account sets; a hook that is not
 * set is skipped, so a pull or a refusal then has no effect.
 */
#include "session/sign_in.h"

#include <unicode/uchar.h>

#include "engine/core/utf.h"
#include "engine/net/url.h"
#include "engine/platform/device.h"

namespace ludo {

void SignIn::SetBalance(int points) {
    balance = points;
}

void SignIn::PullBalance() {
    if (fetchBalance) fetchBalance();
}

// Leaves both hooks as they are.
void SignIn::Clear() {
    signedIn = false;
    userId.clear();
    token.clear();
    balance = UnknownBalance;
    feedbackUnread = 0;
}

void SignIn::Refused(std::string_view requestToken) {
    // Once a new sign-in has replaced the token, a late 401 to the old one stops here.
    if (!requestToken.empty() && requestToken == token && tokenRefused) tokenRefused();
}

std::string SignIn::InitialOf(std::string_view name) {
    if (name.empty()) return "?";
    std::size_t offset = 0;
    std::string initial;
    Utf::Append(initial, u_toupper(Utf::Next(name, offset)));
    return initial;
}

std::string DeviceQuery() {
    return DeviceQuery(Device::Model(), Device::OperatingSystem(), Device::Identifier(), Device::AppVersion());
}

std::string DeviceQuery(std::string_view model, std::string_view os, std::string_view identifier,
                        std::string_view app) {
    constexpr int longestOs = 80;
    // The system's name is cut before it is escaped, so the cut cannot split an escape.
    return EncodeForm({{"model", model}, {"os", Utf::Cut(os, longestOs)}, {"dev", identifier}, {"app", app}});
}

}  // namespace ludo
