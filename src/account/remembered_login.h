#pragma once

#include <string>
#include <string_view>

namespace ludo {

/// The login that the profile keeps for the next start. The password is only ever stored sealed by the KeyStore.
struct RememberedLogin {
    static constexpr std::string_view PrefRemember = "ludo.remember";
    static constexpr std::string_view PrefUser = "ludo.user";
    static constexpr std::string_view PrefPass = "ludo.pass";

    /// Also reads a password that an earlier version stored as plain text.
    static RememberedLogin Load();
    /// Turns remembering on.
    static void Save(std::string_view user, std::string_view pass);
    /// Turns remembering off.
    static void Clear();

    bool on = true;
    std::string user;
    std::string pass;
    /// A password is stored, but its key is gone.
    bool unreadable = false;
};

}  // namespace ludo
