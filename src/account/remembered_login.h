#pragma once

#include <string>
#include <string_view>

namespace ludo {

/// The login that the profile keeps for the next start, one for each server: an account, and its password, belong to
/// the server that made them, and are never sent to another one. The password is only ever stored sealed by the
/// KeyStore.
///
/// The server inside the game keeps its login under the keys below, as every earlier version did for whatever server it
/// played on. Any other server has them followed by "@" and its `ServerAddress::Identity()`, as in
/// "ludo.user@http://example.org:8093". Every call is about the server at `ServerAddress::Base()`, but for `Unmark`.
struct RememberedLogin {
    static constexpr std::string_view PrefRemember = "ludo.remember";
    static constexpr std::string_view PrefUser = "ludo.user";
    static constexpr std::string_view PrefPass = "ludo.pass";
    /// The id of the guest whose password the server made, while that is the login remembered.
    static constexpr std::string_view PrefGuest = "ludo.guest";

    /// Also reads a password that an earlier version stored as plain text. A server with nothing stored for it
    /// remembers, as at a first start.
    static RememberedLogin Load();
    /// Turns remembering on. A guest stays marked as one only while `user` is that guest.
    static void Save(std::string_view user, std::string_view pass);
    /// Remembers a new guest, with the password that the server made for it.
    static void SaveGuest(std::string_view id, std::string_view pass);
    /// The server that `refused` is remembered for refused its guest's password: someone has given the account a login
    /// of its own elsewhere, so forgetting this one loses nothing, and the player is no longer warned of it. Nothing
    /// when that server remembers another login by now.
    static void Unmark(const RememberedLogin& refused);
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
    /// The `ServerAddress::Identity()` of the server that it is remembered for.
    std::string server;
};

}  // namespace ludo
