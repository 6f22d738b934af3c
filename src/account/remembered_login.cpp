#include "account/remembered_login.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/platform/key_store.h"
#include "engine/platform/settings.h"
#include "session/server_address.h"

namespace ludo {
namespace {

// The earlier login, and what became of it.
constexpr std::string_view EarlierSorted = "ludo.earlier.sorted";
constexpr std::string_view EarlierUser = "ludo.earlier.user";
constexpr std::string_view EarlierPass = "ludo.earlier.pass";
constexpr std::string_view EarlierGuest = "ludo.earlier.guest";
/// 0 when the player had turned remembering off.
constexpr std::string_view EarlierRemember = "ludo.earlier.remember";
/// Followed by "@" and a server's identity: that server refused the earlier login.
constexpr std::string_view EarlierRefusedBy = "ludo.earlier.refused";
// A refused guest of one server, with the server's identity after them as for its login.
constexpr std::string_view AsideUser = "ludo.aside.user";
constexpr std::string_view AsidePass = "ludo.aside.pass";

std::string KeyFor(std::string_view server, std::string_view pref) {
    return server.empty() ? std::string{pref} : fmt::format("{}@{}", pref, server);
}

/// The key under which the server at the base address keeps `pref`.
std::string KeyOf(std::string_view pref) {
    return KeyFor(ServerAddress::Identity(), pref);
}

/// `login` with its password read from `stored`, sealed or, from an earlier version, plain.
RememberedLogin Unsealed(RememberedLogin login, std::string stored) {
    login.pass = std::move(stored);
    if (KeyStore::IsSealed(login.pass)) {
        const std::optional<std::string> unsealed = KeyStore::Unseal(login.pass);
        login.unreadable = !unsealed;
        login.pass = unsealed.value_or("");
    }
    return login;
}

/// A password as an earlier version stored it, sealed if it was plain text. Where it cannot be sealed it stays as it
/// was, since nothing else holds it.
std::string Resealed(const std::string& stored) {
    if (stored.empty() || KeyStore::IsSealed(stored)) return stored;
    return KeyStore::Seal(stored).value_or(stored);
}

/// Moves the plain keys' login apart from the server inside the game, which now has nothing stored.
void MoveToEarlier(const std::string& user) {
    Settings::SetString(EarlierUser, user);
    Settings::SetString(EarlierPass, Resealed(Settings::GetString(RememberedLogin::PrefPass)));
    if (Settings::GetString(RememberedLogin::PrefGuest) == user) Settings::SetInt(EarlierGuest, 1);
    for (const std::string_view pref : {RememberedLogin::PrefRemember, RememberedLogin::PrefUser,
                                        RememberedLogin::PrefPass, RememberedLogin::PrefGuest}) {
        Settings::Delete(pref);
    }
}

}  // namespace

RememberedLogin RememberedLogin::Load() {
    const std::string server = ServerAddress::Identity();
    const auto key = [&](std::string_view pref) { return KeyFor(server, pref); };
    if (Settings::GetInt(key(PrefRemember), Settings::GetInt(EarlierRemember, 1)) != 1) {
        return {.on = false, .server = server};
    }

    RememberedLogin login{.user = Settings::GetString(key(PrefUser)), .server = server};
    login.guest = !login.user.empty() && Settings::GetString(key(PrefGuest)) == login.user;
    return Unsealed(std::move(login), Settings::GetString(key(PrefPass)));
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

void RememberedLogin::SetAside(const RememberedLogin& refused) {
    const auto key = [&](std::string_view pref) { return KeyFor(refused.server, pref); };
    if (refused.user.empty() || Settings::GetString(key(PrefGuest)) != refused.user) return;
    const std::string aside = Settings::GetString(key(AsideUser));
    if (!aside.empty() && aside != refused.user) {
        Log::Warn("A refused guest stays remembered, since another one is kept aside already");
        return;
    }
    Settings::Together([&] {
        Settings::SetString(key(AsideUser), refused.user);
        Settings::SetString(key(AsidePass), Settings::GetString(key(PrefPass)));
        Settings::Delete(key(PrefGuest));
    });
}

void RememberedLogin::Clear() {
    Settings::Together([] {
        Settings::SetInt(KeyOf(PrefRemember), 0);
        Settings::Delete(KeyOf(PrefUser));
        Settings::Delete(KeyOf(PrefPass));
        Settings::Delete(KeyOf(PrefGuest));
    });
}

void RememberedLogin::SortEarlier(const std::function<std::optional<bool>(const std::string& user)>& builtInHas) {
    if (Settings::GetInt(EarlierSorted) == 1) return;
    const std::string user = Settings::GetString(PrefUser);
    const std::optional<bool> own = user.empty() ? std::optional{true} : builtInHas(user);
    if (!own) {
        Log::Warn("The remembered login is left as it is until the store of the server inside the game can be read");
        return;
    }
    Settings::Together([&] {
        if (Settings::GetInt(PrefRemember, 1) != 1) Settings::SetInt(EarlierRemember, 0);
        if (!*own) MoveToEarlier(user);
        Settings::SetInt(EarlierSorted, 1);
    });
}

std::optional<RememberedLogin> RememberedLogin::Earlier() {
    const std::string server = ServerAddress::Identity();
    if (server.empty() || Settings::Has(KeyOf(PrefRemember)) || Settings::Has(KeyOf(PrefUser)) ||
        Settings::GetInt(KeyFor(server, EarlierRefusedBy)) == 1) {
        return std::nullopt;
    }
    RememberedLogin earlier{
        .user = Settings::GetString(EarlierUser), .guest = Settings::GetInt(EarlierGuest) == 1, .server = server};
    earlier = Unsealed(std::move(earlier), Settings::GetString(EarlierPass));
    if (earlier.user.empty() || earlier.pass.empty()) return std::nullopt;
    return earlier;
}

void RememberedLogin::KeepEarlier(const RememberedLogin& earlier) {
    Settings::Together([&] {
        if (earlier.guest) {
            SaveGuest(earlier.user, earlier.pass);
        } else {
            Save(earlier.user, earlier.pass);
        }
        for (const std::string_view pref : {EarlierUser, EarlierPass, EarlierGuest}) Settings::Delete(pref);
    });
}

void RememberedLogin::EarlierRefused() {
    Settings::SetInt(KeyOf(EarlierRefusedBy), 1);
}

}  // namespace ludo
