#pragma once

#include <string>
#include <string_view>

namespace ludo {

/// The login that the profile keeps for the next start. The password is only ever stored sealed by the KeyStore.
struct RememberedLogin {
    static constexpr std::string_view PrefRemember = "ludo.remember";
    static constexpr std::string_view PrefUser = "ludo.user";
    static constexpr std::string_view PrefPass = "ludo.pass";
    /// The id of the guest whose password the server made, while that is the login remembered.
    static constexpr std::string_view PrefGuest = "ludo.guest";

    /// Also reads a password that an earlier version stored as plain text.
    static RememberedLogin Load();
    /// Turns remembering on. A guest stays marked as one only while `user` is that guest.
    static void Save(std::string_view user, std::string_view pass);
    /// Remembers a new guest, with the password that the server made for it.
    static void SaveGuest(std::string_view id, std::string_view pass);
    /// The server refused the remembered guest's password: someone has given the account a login of its own
    /// elsewhere, so forgetting this one loses nothing, and the player is no longer warned of it.
    static void Unmark();
    /// Turns remembering off.
    static void Clear();

    bool on = true;
    std::string user;
    std::string pass;
    /// A password is stored, but its key is gone.
    bool unreadable = false;
    /// It is a guest's, whose password the player has never seen and which no e-mail address has replaced: forgetting
    /// it loses the account for good.
    bool guest = false;
};

}  // namespace ludo
