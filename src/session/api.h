#pragma once

#include <string>
#include <string_view>

#include "engine/net/http.h"
#include "session/sign_in.h"

namespace ludo {

/// `ok`, `status`, `body` and `error`. A refusal has its reason in `body`; a lost connection has an empty `body`.
using Reply = HttpResponse;

/// Requests to the game server, by path:
///
///     const Reply reply = co_await Api::Post("/api/rooms/7/sit", {{"seat", seat}});
///     if (!reply.ok) Flash(PlayerText(reply, "这个座位坐不了"));
///
/// `token` goes in the "X-Player-Token" header unless it is empty; a 401 to it is told to `SignIn::Refused`. The
/// promises of `Fetch` hold.
namespace Api {

/// The statuses of a refusal that the client answers in its own way; any other refusal is told by its body.
namespace Status {
/// "请先登录": the token, or the login sent, is not taken.
inline constexpr int SignedOut = 401;
/// Too many tries or new accounts from the player's network; the body says which.
inline constexpr int TooMany = 429;
/// The server cannot take the work now, such as hashing a password.
inline constexpr int Busy = 503;
}  // namespace Status

/// The `token` of a request that is made in nobody's name.
inline constexpr const char* Anonymous = "";

/// Whether a post or upload in the player's current token, or any request that a tap sent in it, is still unanswered,
/// or was refused for its token since the last call. Whoever signs in again asks this first: such a request, and the
/// tap that sent it, are lost with the screen that waited for the answer.
bool TakeLostChanges();

TaskOf<Reply> Get(std::string_view path, std::string token = SignIn::token);
TaskOf<Reply> Post(std::string_view path, Form form = {}, std::string token = SignIn::token);
TaskOf<Reply> Upload(std::string_view path, FilePart file, std::string token = SignIn::token);

}  // namespace Api

/// What a refusal says to the player, whole: its body when that is a text of the server's own, else the game's own
/// words for its status where it has some (a busy server for 429 and 503, one out of reach for 502 and 504, a failing
/// one for 500), else nothing, and the caller's own words stand. The server writes every text for a player as plain
/// text in Chinese, which the game translates; what answers in its place, such as a proxy in front of it, sends a page
/// of markup, nothing at all or a reply cut off, and that is never shown as it came.
std::string RefusalWords(int status, std::string_view body);
/// `RefusalWords` of the reply, else `fallback`.
std::string RefusalText(const Reply& reply, std::string_view fallback);

/// A refusal as one short line for the player: the words' first line, trimmed and cut to 40 units, else `fallback`.
std::string PlayerText(std::string_view words, std::string_view fallback);
/// The same of what the reply says (`RefusalWords`).
std::string PlayerText(const Reply& reply, std::string_view fallback);

}  // namespace ludo
