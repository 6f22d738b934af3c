#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ludo {

/// The login that the profile keeps for the next start, one for each server: an account, and its password, belong to
/// the server that made them, and are never sent to another one. The password is only ever stored sealed by the
/// KeyStore.
///
/// The server inside the game keeps its login under the keys below. Any other server has them followed by "@" and its
/// `ServerAddress::Identity()`, as in "ludo.user@http://example.org:8093". Every call is about the server at
/// `ServerAddress::Base()`, but for `SetAside` and `SortEarlier`.
///
/// Versions before these kept one login under the plain keys, whichever server it was for. `SortEarlier` sorts such a
/// profile out once; a login that the server inside the game does not know is kept apart as the earlier login, which
/// every other server with nothing stored is offered once, and which the first one that takes it keeps.
///
/// A guest's login, whose password only the server made, is never dropped unasked: one that its server refuses is
/// set aside before it stops being warned of.
struct RememberedLogin {
    static constexpr std::string_view PrefRemember = "ludo.remember";
    static constexpr std::string_view PrefUser = "ludo.user";
    static constexpr std::string_view PrefPass = "ludo.pass";
    /// The id of the guest whose password the server made, while that is the login remembered.
    static constexpr std::string_view PrefGuest = "ludo.guest";

    /// Also reads a password that an earlier version stored as plain text. A server with nothing stored for it
    /// remembers as at a first start, unless the player had turned remembering off before the profile was sorted.
    static RememberedLogin Load();
    /// Turns remembering on. A guest stays marked as one only while `user` is that guest.
    static void Save(std::string_view user, std::string_view pass);
    /// Remembers a new guest, with the password that the server made for it.
    static void SaveGuest(std::string_view id, std::string_view pass);
    /// The server that `refused` is remembered for refused its guest's password, most likely because someone has
    /// given the account a login of its own elsewhere. A copy is kept aside for that server, and the login stops being
    /// warned of as the account's only one. It stays marked while another of that server's guests is aside already.
    /// Nothing when that server remembers another login by now.
    static void SetAside(const RememberedLogin& refused);
    /// Turns remembering off.
    static void Clear();

    /// Once for a profile of an earlier version: its plain keys stay the login of the server inside the game when
    /// `builtInHas(user)` says that its store has that account, and are otherwise set aside as the earlier login. A
    /// "don't remember" stays for every server that has nothing stored. While `builtInHas` cannot tell (none), the
    /// keys wait for the next start.
    static void SortEarlier(const std::function<std::optional<bool>(const std::string& user)>& builtInHas);
    /// The earlier login, when it is to be offered to the server at the base address: never to the server inside the
    /// game, nor to one that has a login of its own stored or has refused it.
    static std::optional<RememberedLogin> Earlier();
    /// That server took the earlier login, which is its own from now on.
    static void KeepEarlier(const RememberedLogin& earlier);
    /// That server refused the earlier login, which stays apart for the others.
    static void EarlierRefused();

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
