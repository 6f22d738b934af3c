#include "session/server_address.h"

#include <fmt/format.h>

#include "engine/platform/settings.h"

namespace ludo::ServerAddress {
namespace {

constexpr std::string_view DevelopmentHostKey = "ludo.devHost";
constexpr std::string_view LoopbackHost = "127.0.0.1";
constexpr int DevelopmentPort = 8093;

std::string base;
std::string web;

std::string_view WithoutTrailingSlashes(std::string_view address) {
    return address.substr(0, address.find_last_not_of('/') + 1);
}

}  // namespace

const std::string& Base() {
    return base;
}

void SetBase(std::string_view origin) {
    base = WithoutTrailingSlashes(origin);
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
