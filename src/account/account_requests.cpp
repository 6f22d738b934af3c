#include "account/account_requests.h"

#include <algorithm>

#include <fmt/format.h>

#include "account/remembered_login.h"
#include "engine/core/log.h"
#include "engine/core/utf.h"
#include "session/api.h"
#include "session/server_address.h"

namespace ludo {
namespace {

constexpr int ShortestPassword = 6;
constexpr std::size_t PhoneDigits = 11;
constexpr std::string_view LoginRefused = "账号或密码错误";
constexpr std::string_view NoConnection = "网络没接上";

/// Without a token a reply signs nobody in, whatever its status.
std::optional<Profile> Admitted(const Reply& reply) {
    std::optional<Profile> profile = reply.ok ? ParseJson<Profile>(reply.body) : std::nullopt;
    return profile && !profile->token.empty() ? profile : std::nullopt;
}

/// A reply that never came. The address goes to the log, since the player may have mistyped it.
bool Unreachable(const Reply& reply) {
    if (reply.status != 0) return false;
    Log::Warn("[LudoNet] The game server at {} cannot be reached: {}", ServerAddress::Base(), reply.error);
    return true;
}

std::string Refusal(const Reply& reply, std::string_view fallback) {
    if (Unreachable(reply)) return std::string{NoConnection};
    const std::string text = RefusalWords(reply.status, reply.body);
    return reply.ok || text.empty() || Contains(text, "已拒绝") ? std::string{fallback} : text;
}

/// The automatic paths tell the player nothing of a refusal, only of a server that is out of reach (as the game finds,
/// or as a proxy in front of it answers) or that asks them to wait (too many new accounts or wrong passwords from their
/// network, or too much work at once), since the form they land on would not say why.
LoginOutcome Automatic(const Reply& reply, std::optional<Profile> profile) {
    // What a proxy answers for a server that it cannot reach.
    constexpr int BadGateway = 502;
    constexpr int GatewayTimeout = 504;
    if (profile) return {.profile = std::move(profile)};
    if (reply.status == Api::Status::TooMany || reply.status == Api::Status::Busy) {
        return {.notice = Refusal(reply, "服务器正忙，请稍后再试")};
    }
    if (reply.status == BadGateway || reply.status == GatewayTimeout) {
        return {.notice = Refusal(reply, "连不上服务器，请稍后再试")};
    }
    return {.notice = Unreachable(reply) ? std::string{NoConnection} : ""};
}

/// With the login remembered for the server at the base address, which is the only one that it goes to.
TaskOf<LoginOutcome> TryLogin(RememberedLogin login) {
    const Form form{{"username", login.user}, {"password", login.pass}};
    const Reply reply = co_await Api::Post("/api/login", form, Api::Anonymous);
    std::optional<Profile> profile = Admitted(reply);
    if (reply.status == Api::Status::SignedOut) RememberedLogin::SetAside(login);
    if (profile) {
        RememberedLogin::Save(login.user, login.pass);
        if (profile->id.empty()) profile->id = login.user;
    }
    co_return Automatic(reply, std::move(profile));
}

/// With the login of an earlier version that the server inside the game did not know, at a server with nothing stored.
/// None when this server refuses it, which is then free to make a guest of its own.
TaskOf<std::optional<LoginOutcome>> TryEarlier(RememberedLogin earlier) {
    const Form form{{"username", earlier.user}, {"password", earlier.pass}};
    const Reply reply = co_await Api::Post("/api/login", form, Api::Anonymous);
    std::optional<Profile> profile = Admitted(reply);
    if (profile) {
        RememberedLogin::KeepEarlier(earlier);
        if (profile->id.empty()) profile->id = earlier.user;
    } else if (reply.status == Api::Status::SignedOut) {
        RememberedLogin::EarlierRefused();
        co_return std::nullopt;
    }
    co_return Automatic(reply, std::move(profile));
}

TaskOf<LoginOutcome> CreateGuest() {
    const Reply reply = co_await Api::Post("/api/guest", {}, Api::Anonymous);
    std::optional<Profile> guest = Admitted(reply);
    if (guest && (guest->id.empty() || guest->password.empty())) guest.reset();
    if (guest) RememberedLogin::SaveGuest(guest->id, guest->password);
    co_return Automatic(reply, std::move(guest));
}

}  // namespace

std::string_view PasswordIssue(std::string_view pass, std::string_view again) {
    if (Utf::Length(pass) < ShortestPassword) return "密码至少6位";
    return pass == again ? "" : "两次密码不一致";
}

std::string_view RegisterIssue(std::string_view user, std::string_view phone, std::string_view pass,
                               std::string_view again) {
    const auto digit = [](char each) { return each >= '0' && each <= '9'; };
    if (user.empty()) return "请填写用户名";
    if (phone.empty()) return "请填写手机号";
    if (phone.size() != PhoneDigits || !std::ranges::all_of(phone, digit)) return "手机号应为11位数字";
    if (pass.empty()) return "请填写密码";
    return PasswordIssue(pass, again);
}

std::string_view EntryIssue(const LoginEntry& entry) {
    if (entry.registering) return RegisterIssue(entry.user, entry.phone, entry.pass, entry.again);
    return entry.user.empty() || entry.pass.empty() ? "请填写账号和密码" : "";
}

TaskOf<LoginOutcome> AccountRequests::AutoEnter() {
    const RememberedLogin login = RememberedLogin::Load();
    // A new guest would be remembered in place of the login whose password cannot be read.
    if (!login.on || login.unreadable) co_return LoginOutcome{};
    if (!login.user.empty() && !login.pass.empty()) co_return co_await TryLogin(login);
    if (const std::optional<RememberedLogin> earlier = RememberedLogin::Earlier()) {
        if (std::optional<LoginOutcome> outcome = co_await TryEarlier(*earlier)) co_return std::move(*outcome);
    }
    co_return co_await CreateGuest();
}

TaskOf<LoginOutcome> AccountRequests::SignInAgain() {
    const RememberedLogin login = RememberedLogin::Load();
    if (!login.on || login.user.empty() || login.pass.empty()) co_return LoginOutcome{};
    co_return co_await TryLogin(login);
}

TaskOf<LoginOutcome> AccountRequests::Send(LoginEntry entry) {
    Form form{{"username", entry.user}, {"password", entry.pass}};
    if (entry.registering) {
        form.insert(form.end(), {{"phone", entry.phone}, {"password2", entry.again}});
        const Reply made = co_await Api::Post("/api/register", form, Api::Anonymous);
        if (!made.ok) co_return {.notice = Refusal(made, "注册失败")};
    }

    const Reply reply = co_await Api::Post("/api/login", form, Api::Anonymous);
    LoginOutcome outcome{.profile = Admitted(reply), .registered = entry.registering};
    if (!outcome.profile) {
        outcome.notice = entry.registering ? "注册成功，请登录" : Refusal(reply, LoginRefused);
    } else if (outcome.profile->id.empty()) {
        const std::optional<Profile> read = co_await LoadProfile(outcome.profile->token);
        outcome.profile->id = read && !read->id.empty() ? read->id : entry.user;
        outcome.profile->balance = read ? read->balance : SignIn::UnknownBalance;
    }
    co_return outcome;
}

TaskOf<std::optional<Profile>> AccountRequests::LoadProfile(std::string token) {
    const Reply reply = co_await Api::Get("/api/me", token);
    co_return reply.ok ? ParseJson<Profile>(reply.body) : std::nullopt;
}

Task AccountRequests::Logout(std::string token, int room) {
    if (room > 0) co_await Api::Post(fmt::format("/api/rooms/{}/leave", room), {}, token);
    co_await Api::Post("/api/logout", {}, token);
}

}  // namespace ludo
