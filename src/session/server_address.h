#pragma once

#include <string>
#include <string_view>

namespace ludo {

/// Where the game server is. The app sets it before the first scene; trailing slashes are dropped.
namespace ServerAddress {

/// What is wrong with `address` as the base or the web address, worded to follow the name of the flag that gave it
/// ("--server needs ..."); empty when nothing is. It must be an absolute http or https address; a colon after the host
/// must be followed by a port from 1 to 65535.
std::string Issue(const std::string& address);

/// An origin such as "https://example.org:8443". A request's address is this followed by its path.
const std::string& Base();
/// A server other than the one inside the game.
void SetBase(std::string_view origin);
/// The server inside the game, whose port changes from run to run.
void SetBuiltIn(std::string_view origin);

/// The server as stored settings name it: the base address with its scheme and host in lower case and without the
/// scheme's usual port, as in "http://example.org:8093". Empty for the server inside the game, which is always the
/// same one whatever its port.
std::string Identity();

/// The game's web address, which begins invite links. While it is not set, it is the base address.
const std::string& Web();
void SetWeb(std::string_view address);

/// The address of a channel: the base with https as wss and http as ws, followed by `path` ("/ws/match").
/// Any other base gives the development endpoint: port 8093 of the host in the stored setting "ludo.devHost", by
/// default the loopback host.
std::string SocketUrl(std::string_view path);

}  // namespace ServerAddress

}  // namespace ludo
