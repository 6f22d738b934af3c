/*
 * Keeps the server's address, the web address and whether the server is the one inside the game,
 * and derives from them the other forms that callers need. The setters do not validate: `Issue`
 * judges an address and stores nothing, so asking it first is up to the caller. Both ways of
 * setting the base drop trailing slashes and put the scheme in lower case, which `SocketUrl`
 * relies on when it compares prefixes. The state is plain globals without a lock.
 */
#include "session/server_address.h"

#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "engine/core/utf.h"
#include "engine/net/url.h"
#include "engine/platform/settings.h"

namespace ludo::ServerAddress {
namespace {

constexpr std::string_view DevelopmentHostKey = "ludo.devHost";
constexpr std::string_view LoopbackHost = "127.0.0.1";
constexpr int DevelopmentPort = 8093;
constexpr std::string_view SchemeEnd = "://";

std::string base;
std::string web;
bool builtIn = false;

std::string_view WithoutTrailingSlashes(std::string_view address) {
    // An address of slashes alone becomes empty: `find_last_not_of` gives npos, and npos + 1 wraps
    // to 0.
    return address.substr(0, address.find_last_not_of('/') + 1);
}

/// "host:port" of "scheme://host:port/path", with any login before the host.
std::string_view Authority(std::string_view address) {
    const std::size_t from = address.find(SchemeEnd);
    if (from == std::string_view::npos) return {};
    const std::string_view rest = address.substr(from + SchemeEnd.size());
    return rest.substr(0, rest.find_first_of("/?#"));
}

/// What follows the colon after the host, brackets and all, of an authority; none without such a colon.
std::optional<std::string_view> PortText(std::string_view authority) {
    const std::size_t login = authority.rfind('@');
    // The login is cut off first, as its own colon would pass for the port's: "me:pw@host:80" must
    // give "80", not "pw@host:80".
    if (login != std::string_view::npos) authority.remove_prefix(login + 1);
    // Colons inside the brackets of an IPv6 host are passed over: in "[::1]:8093" the search
    // starts at the closing bracket, index 4, and finds the colon at 5. An unclosed bracket gives
    // no port.
    const std::size_t hostEnd = authority.starts_with('[') ? authority.find(']') : 0;
    const std::size_t colon = authority.find(':', hostEnd);
    if (hostEnd == std::string_view::npos || colon == std::string_view::npos) return std::nullopt;
    return authority.substr(colon + 1);
}

bool IsPort(std::string_view text) {
    constexpr int Highest = 65535;
    int port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // Comparing `end` turns down "80x", and the range turns down "0" and "-1"; a number too large
    // for an int already fails in `from_chars`.
    return error == std::errc{} && end == text.data() + text.size() && port >= 1 && port <= Highest;
}

}  // namespace

std::string Issue(const std::string& address) {
    const std::size_t schemeEnd = address.find(SchemeEnd);
    const std::string scheme = ToLowerAscii(address.substr(0, schemeEnd));
    if (schemeEnd == std::string::npos || (scheme != "http" && scheme != "https")) {
        return "needs an address that begins with http:// or https://";
    }
    // The address parser reads "http://host:" as the scheme's usual port; the player surely meant to give one.
    if (const std::optional<std::string_view> port = PortText(Authority(address))) {
        if (port->empty()) return "needs a port after the colon, as in http://127.0.0.1:8093";
        if (!IsPort(*port)) return fmt::format("needs a port from 1 to 65535 after the colon, not \"{}\"", *port);
    }
    if (!Url::Parse(address)) return "needs an address of the form http://HOST:PORT, as in http://127.0.0.1:8093";
    return "";
}

const std::string& Base() {
    return base;
}

void SetBase(std::string_view origin) {
    base = WithoutTrailingSlashes(origin);
    // The scheme may come in capitals, which the channels' addresses would not recognise as a server's.
    if (const std::size_t schemeEnd = base.find(SchemeEnd); schemeEnd != std::string::npos) {
        base = ToLowerAscii(base.substr(0, schemeEnd)) + base.substr(schemeEnd);
    }
    builtIn = false;
}

void SetBuiltIn(std::string_view origin) {
    SetBase(origin);
    // Set last, because `SetBase` clears the flag.
    builtIn = true;
}

std::string Identity() {
    if (builtIn) return "";
    std::optional<Url> url = Url::Parse(base);
    if (!url) return base;
    const std::string_view usualPort = url->scheme == "https" ? "443" : url->scheme == "http" ? "80" : "";
    if (url->port == usualPort) url->port.clear();
    // A host with a colon in it is an IPv6 address, which needs its brackets to stay apart from
    // the port.
    const std::string host = url->host.find(':') == std::string::npos ? url->host : "[" + url->host + "]";
    return fmt::format("{}://{}{}{}{}", url->scheme, ToLowerAscii(host), url->port.empty() ? "" : ":", url->port,
                       WithoutTrailingSlashes(url->target));
}

const std::string& Web() {
    return web.empty() ? base : web;
}

void SetWeb(std::string_view address) {
    web = WithoutTrailingSlashes(address);
}

std::string SocketUrl(std::string_view path) {
    constexpr std::string_view http = "http";
    if (base.starts_with("https://") || base.starts_with("http://")) {
        return fmt::format("ws{}{}", base.substr(http.size()), path);
    }
    return fmt::format("ws://{}:{}{}", Settings::GetString(DevelopmentHostKey, LoopbackHost), DevelopmentPort, path);
}

}  // namespace ludo::ServerAddress
