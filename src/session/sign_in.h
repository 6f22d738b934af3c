#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ludo {

/// Who the player is on the game server. The account screens write it; whatever talks to the server reads it.
namespace SignIn {

inline constexpr int UnknownBalance = -1;

/// A player has entered the lobby and not signed out since.
inline bool signedIn = false;
/// The account id, else the name typed at sign-in.
inline std::string userId;
/// Never log it, nor an address that holds it.
inline std::string token;
/// The player's points; negative until they are known.
inline int balance = UnknownBalance;
/// Replies to the player's feedback that have not been read.
inline int feedbackUnread = 0;

/// Said where the player is back after the game signed in again, when a request or a tap of theirs was lost on the way.
inline constexpr std::string_view LostOnTheWay = "已重新登录，没送到的请再点一次";

/// What `PullBalance` runs. The account sets it for as long as a player is signed in.
inline std::function<void()> fetchBalance;
/// What `Refused` runs: the account signs in again. It is called from inside the refused request's task, once for
/// each request in flight that the server refuses.
inline std::function<void()> tokenRefused;

/// Stores the balance; the screens that show it follow by themselves.
void SetBalance(int points);
/// Asks the server for the balance, which ends in `SetBalance`.
void PullBalance();
/// Back to the state at start-up.
void Clear();
/// The server has answered "请先登录" (401) to a request that carried `requestToken`. That counts only while it is
/// still the player's token: a reply to an account that has since signed out tells nothing.
void Refused(std::string_view requestToken);

/// What stands in for a portrait: the name's first character in upper case, or "?" for no name.
std::string InitialOf(std::string_view name);

}  // namespace SignIn

/// "model=...&os=...&dev=...&app=..." for this device, to be joined to a channel's address.
std::string DeviceQuery();
std::string DeviceQuery(std::string_view model, std::string_view os, std::string_view identifier, std::string_view app);

}  // namespace ludo
