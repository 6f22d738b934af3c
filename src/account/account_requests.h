#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/task.h"
#include "engine/net/json.h"

namespace ludo {

/// What the server tells of an account.
struct Profile {
    std::string token;
    std::string id;
    int balance = 0;
    /// Only for a new guest: the password that the server made.
    std::string password;
    std::string email;

    void ReadJson(JsonReader& json) { JSON_FIELDS(json, token, id, balance, password, email); }
};

/// What the player has typed into the login form.
struct LoginEntry {
    bool registering = false;
    std::string user;
    std::string phone;
    std::string pass;
    std::string again;
};

// Each of these gives the first problem as a line for the player, and an empty text when there is none.

std::string_view PasswordIssue(std::string_view pass, std::string_view again);
std::string_view RegisterIssue(std::string_view user, std::string_view phone, std::string_view pass,
                               std::string_view again);
std::string_view EntryIssue(const LoginEntry& entry);

/// How sending the form ended.
struct LoginOutcome {
    /// On success. It has a token and an id.
    std::optional<Profile> profile;
    /// Otherwise what to tell the player.
    std::string notice;
    /// The account was made, whether or not the login after it worked.
    bool registered = false;
};

/// The requests that lead into an account and out of it. They show nothing and leave the sign-in state alone.
namespace AccountRequests {

/// Logs in with the login remembered for this server, or where there is none as a new guest, who is then remembered.
/// A server with nothing stored is first offered an earlier version's login, once (`RememberedLogin::Earlier`). No
/// profile when remembering is off or the attempt fails; the notice speaks only of a server that could not be
/// reached or that asks the player to wait.
TaskOf<LoginOutcome> AutoEnter();
/// Logs in again with the remembered login, once the server no longer takes the token. Unlike `AutoEnter` it never
/// makes a guest, who would be an account other than the one the player was in. The notice is as for `AutoEnter`.
TaskOf<LoginOutcome> SignInAgain();
/// Logs in, after registering if the entry asks for that.
TaskOf<LoginOutcome> Send(LoginEntry entry);
TaskOf<std::optional<Profile>> LoadProfile(std::string token);
/// Leaves `room`, unless that is 0, and ends the token.
Task Logout(std::string token, int room);

}  // namespace AccountRequests
}  // namespace ludo
