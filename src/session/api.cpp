#include "session/api.h"

#include "engine/core/scope_exit.h"
#include "engine/core/utf.h"
#include "session/server_address.h"

namespace ludo {
namespace {

/// Posts and uploads in the player's token, for `TakeLostChanges`.
int changesUnanswered = 0;
bool changeRefused = false;

TaskOf<Reply> Sent(HttpRequest request, std::string token, bool change) {
    const bool playersChange = change && !token.empty() && token == SignIn::token;
    if (playersChange) ++changesUnanswered;
    const ScopeExit answered{[playersChange] {
        if (playersChange) --changesUnanswered;
    }};

    Reply reply = co_await Fetch(std::move(request));
    if (reply.status == Api::Status::SignedOut) {
        changeRefused = changeRefused || (playersChange && token == SignIn::token);
        SignIn::Refused(token);
    }
    co_return reply;
}

TaskOf<Reply> Send(std::string_view path, std::string token, HttpRequest request) {
    request.url = ServerAddress::Base() + std::string(path);
    if (!token.empty()) request.headers.push_back({"X-Player-Token", token});
    const bool change = request.form.has_value() || request.file.has_value();
    return Sent(std::move(request), std::move(token), change);
}

}  // namespace

TaskOf<Reply> Api::Get(std::string_view path, std::string token) {
    return Send(path, std::move(token), {});
}

TaskOf<Reply> Api::Post(std::string_view path, Form form, std::string token) {
    return Send(path, std::move(token), {.form = std::move(form)});
}

TaskOf<Reply> Api::Upload(std::string_view path, FilePart file, std::string token) {
    return Send(path, std::move(token), {.file = std::move(file)});
}

bool Api::TakeLostChanges() {
    return std::exchange(changeRefused, false) || changesUnanswered > 0;
}

std::string PlayerText(std::string_view body, std::string_view fallback) {
    constexpr int longestLine = 40;
    const std::string text = Utf::Trim(body);
    const std::string line = Utf::Cut(Utf::Trim(text.substr(0, text.find('\n'))), longestLine);
    return line.empty() ? std::string(fallback) : line;
}

}  // namespace ludo
