#include "session/server_address.h"

#include <fmt/format.h>

#include "engine/core/utf.h"
#include "engine/net/url.h"
#include "engine/platform/settings.h"

namespace ludo::ServerAddress {
namespace {

constexpr std::string_view DevelopmentHostKey = "ludo.devHost";
constexpr std::string_view LoopbackHost = "127.0.0.1";
constexpr int DevelopmentPort = 8093;

std::string base;
std::string web;
bool builtIn = false;

std::string_view WithoutTrailingSlashes(std::string_view address) {
    return address.substr(0, address.find_last_not_of('/') + 1);
}

/// "host:port" of "scheme://host:port/path", with any login before the host.
std::string_view Authority(std::string_view address) {
    constexpr std::string_view SchemeEnd = "://";
    const std::size_t from = address.find(SchemeEnd);
    if (from == std::string_view::npos) return {};
    const std::string_view rest = address.substr(from + SchemeEnd.size());
    return rest.substr(0, rest.find_first_of("/?#"));
}

}  // namespace

std::string Issue(const std::string& address) {
    const std::optional<Url> url = Url::Parse(address);
    if (!url || (url->scheme != "http" && url->scheme != "https")) {
        return "needs an address that begins with http:// or https://";
    }
    // The address parser reads "http://host:" as the scheme's usual port; the player surely meant to give one.
    if (Authority(address).ends_with(':')) return "needs a port after the colon, as in http://127.0.0.1:8093";
    return "";
}

const std::string& Base() {
    return base;
}

void SetBase(std::string_view origin) {
    base = WithoutTrailingSlashes(origin);
    builtIn = false;
}

void SetBuiltIn(std::string_view origin) {
    SetBase(origin);
    builtIn = true;
}

bool IsBuiltIn() {
    return builtIn;
}

std::string Identity() {
    if (builtIn) return "";
    std::optional<Url> url = Url::Parse(base);
    if (!url) return base;
    const std::string_view usualPort = url->scheme == "https" ? "443" : url->scheme == "http" ? "80" : "";
    if (url->port == usualPort) url->port.clear();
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
