#include "account/remembered_login.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/platform/key_store.h"
#include "engine/platform/settings.h"
#include "session/server_address.h"

namespace ludo {
namespace {

std::string KeyFor(std::string_view server, std::string_view pref) {
    return server.empty() ? std::string{pref} : fmt::format("{}@{}", pref, server);
}

/// The key under which the server at the base address keeps `pref`.
std::string KeyOf(std::string_view pref) {
    return KeyFor(ServerAddress::Identity(), pref);
}

}  // namespace

RememberedLogin RememberedLogin::Load() {
    const std::string server = ServerAddress::Identity();
    const auto key = [&](std::string_view pref) { return KeyFor(server, pref); };
    if (Settings::GetInt(key(PrefRemember), 1) != 1) return {.on = false, .server = server};

    RememberedLogin login{
        .user = Settings::GetString(key(PrefUser)), .pass = Settings::GetString(key(PrefPass)), .server = server};
    login.guest = !login.user.empty() && Settings::GetString(key(PrefGuest)) == login.user;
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
        Settings::SetInt(KeyOf(PrefRemember), 1);
        Settings::SetString(KeyOf(PrefUser), user);
        Settings::SetString(KeyOf(PrefPass), sealed.value_or(""));
        if (Settings::GetString(KeyOf(PrefGuest)) != user) Settings::Delete(KeyOf(PrefGuest));
    });
}

void RememberedLogin::SaveGuest(std::string_view id, std::string_view pass) {
    Settings::Together([&] {
        Save(id, pass);
        Settings::SetString(KeyOf(PrefGuest), id);
    });
}

void RememberedLogin::Unmark(const RememberedLogin& refused) {
    const std::string key = KeyFor(refused.server, PrefGuest);
    if (!refused.user.empty() && Settings::GetString(key) == refused.user) Settings::Delete(key);
}

void RememberedLogin::Clear() {
    Settings::Together([] {
        Settings::SetInt(KeyOf(PrefRemember), 0);
        Settings::Delete(KeyOf(PrefUser));
        Settings::Delete(KeyOf(PrefPass));
        Settings::Delete(KeyOf(PrefGuest));
    });
}

}  // namespace ludo
