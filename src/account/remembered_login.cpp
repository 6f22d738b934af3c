#include "account/remembered_login.h"

#include "engine/core/log.h"
#include "engine/platform/key_store.h"
#include "engine/platform/settings.h"

namespace ludo {

RememberedLogin RememberedLogin::Load() {
    if (Settings::GetInt(PrefRemember, 1) != 1) return {.on = false};

    RememberedLogin login{.user = Settings::GetString(PrefUser), .pass = Settings::GetString(PrefPass)};
    login.guest = !login.user.empty() && Settings::GetString(PrefGuest) == login.user;
    if (KeyStore::IsSealed(login.pass)) {
        const std::optional<std::string> unsealed = KeyStore::Unseal(login.pass);
        login.unreadable = !unsealed;
        login.pass = unsealed.value_or("");
    }
    return login;
}

void RememberedLogin::Save(std::string_view user, std::string_view pass) {
    const std::optional<std::string> sealed = KeyStore::Seal(pass);
    if (!sealed) Log::Warn("The password cannot be encrypted, so it is not remembered");
    // A crash between them would leave one account's name with another's password.
    Settings::Together([&] {
        Settings::SetInt(PrefRemember, 1);
        Settings::SetString(PrefUser, user);
        Settings::SetString(PrefPass, sealed.value_or(""));
        if (Settings::GetString(PrefGuest) != user) Settings::Delete(PrefGuest);
    });
}

void RememberedLogin::SaveGuest(std::string_view id, std::string_view pass) {
    Settings::Together([&] {
        Save(id, pass);
        Settings::SetString(PrefGuest, id);
    });
}

void RememberedLogin::Unmark() {
    Settings::Delete(PrefGuest);
}

void RememberedLogin::Clear() {
    Settings::Together([] {
        Settings::SetInt(PrefRemember, 0);
        Settings::Delete(PrefUser);
        Settings::Delete(PrefPass);
        Settings::Delete(PrefGuest);
    });
}

}  // namespace ludo
