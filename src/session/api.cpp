#include "session/api.h"

#include <algorithm>
#include <utility>

#include "engine/core/scope_exit.h"
#include "engine/core/utf.h"
#include "engine/platform/input.h"
#include "session/server_address.h"

namespace ludo {
namespace {

/// The game's own words for a status whose reply has none that can be shown.
constexpr std::pair<int, std::string_view> StatusWords[] = {
    {413, "内容太大了"},
    {429, "服务器正忙，请稍后再试"},
    {500, "服务器出错了，请稍后再试"},
    {502, "连不上服务器，请稍后再试"},
    {503, "服务器正忙，请稍后再试"},
    {504, "连不上服务器，请稍后再试"},
};

/// Whether a trimmed body is plain text in the server's language.
bool ServersOwn(std::string_view text) {
    constexpr char32_t FirstHan = 0x4E00;
    constexpr char32_t LastHan = 0x9FFF;
    if (text.empty() || text.starts_with('<') || text.starts_with('{') || text.starts_with('[')) return false;
    const std::u32string characters = Utf::Decode(text);
    // A reply cut inside a character does not read back as it came.
    if (Utf::Encode(characters) != text) return false;
    const auto control = [](char32_t each) { return each < U' ' && !Utf::IsSpace(each); };
    const auto han = [&](char32_t each) { return each >= FirstHan && each <= LastHan; };
    return std::ranges::none_of(characters, control) && std::ranges::any_of(characters, han);
}

/// The player's own requests in their current token, for `TakeLostChanges`.
int changesUnanswered = 0;
bool changeRefused = false;

/// A request that a tap sends is the player's own as much as a post is, whatever it asks: a tap comes up, or goes down
/// for what acts on the press, in the frame in which its request starts.
bool FromATap() {
    const Pointer& finger = Input::CurrentPointer();
    return finger.pressed || (finger.released && !finger.cancelled);
}

TaskOf<Reply> Sent(HttpRequest request, std::string token, bool change) {
    const bool playersChange = (change || FromATap()) && !token.empty() && token == SignIn::token;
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

std::string RefusalWords(int status, std::string_view body) {
    std::string text = Utf::Trim(body);
    if (ServersOwn(text)) return text;
    const auto* known = std::ranges::find(StatusWords, status, &std::pair<int, std::string_view>::first);
    return known == std::end(StatusWords) ? std::string{} : std::string{known->second};
}

std::string RefusalText(const Reply& reply, std::string_view fallback) {
    const std::string words = RefusalWords(reply.status, reply.body);
    return words.empty() ? std::string{fallback} : words;
}

std::string PlayerText(std::string_view words, std::string_view fallback) {
    constexpr int longestLine = 40;
    const std::string text = Utf::Trim(words);
    const std::string line = Utf::Cut(Utf::Trim(text.substr(0, text.find('\n'))), longestLine);
    return line.empty() ? std::string(fallback) : line;
}

std::string PlayerText(const Reply& reply, std::string_view fallback) {
    return PlayerText(RefusalWords(reply.status, reply.body), fallback);
}

}  // namespace ludo
