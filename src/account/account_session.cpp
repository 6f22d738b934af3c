/*
 * Keeps one signed-in account current while its component is enabled. OnEnable opens the presence
 * channel and starts the first fetches, Update drains that channel and repaints the unread badges,
 * and OnDisable takes back the hook and closes the channel. Balance and unread count go into the
 * shared SignIn state, while the login mail and the open card are held here.
 */
#include "account/account_session.h"

#include "account/account_requests.h"
#include "account/card/profile_card.h"
#include "account/portrait.h"
#include "account/portrait_upload.h"
#include "account/remembered_login.h"
#include "account/unread_badges.h"
#include "engine/core/utf.h"
#include "session/api.h"
#include "session/server_address.h"

namespace ludo {
namespace {

constexpr float BadgeInterval = 0.4f;

std::string PresenceUrl() {
    return ServerAddress::SocketUrl("/ws/presence?token=" + UrlEscape(SignIn::token) + "&" + DeviceQuery());
}

}  // namespace

void AccountSession::OnEnable() {
    SignIn::fetchBalance = [this] { Run(FetchBalance()); };
    presence.Open(PresenceUrl());
    chip = IdentityChip::Open(Owner());
    Run(feedback.Fetch());
    Run(PortraitUpload::FetchAvatar());
}

void AccountSession::OnDisable() {
    // The hook captures `this`, so it must not outlast the component.
    SignIn::fetchBalance = nullptr;
    presence.Close();
    Portrait::Forget();
}

void AccountSession::Update() {
    DrainPresence();
    badgeScan -= Clock::RealDelta();
    // The timer starts at 0, so the first Update paints at once, and later ones about every 0.4
    // seconds.
    if (badgeScan > 0) return;
    badgeScan = BadgeInterval;
    PaintFeedbackBadges(SignIn::feedbackUnread);
}

void AccountSession::DrainPresence() {
    // The server also closes the channel when it stops taking the token. A request in the token's name tells whether
    // that is why, for `SignIn::Refused` hears of its refusal; a player who does nothing would otherwise never learn.
    const bool open = presence.State() == SocketState::Open;
    // The exchange makes this fire once per loss, on the step from open to not open, and not on
    // each frame while the channel is down.
    if (std::exchange(presenceOpen, open) && !open) Run(FetchBalance());

    while (const std::optional<SocketMessage> message = presence.Receive()) {
        // The catalog handler sees each message first, and one that it takes goes no further.
        if (takeCatalogPush(message->data) || !Contains(message->data, R"("type":"feedback")")) continue;
        const std::optional<FeedbackPush> push = ParseJson<FeedbackPush>(message->data);
        if (!push) continue;
        SignIn::feedbackUnread = push->unread;
        if (card && !push->text.empty()) card->TakeLiveReply();
    }
}

void AccountSession::OpenMine() {
    // The India board hides every canvas that was open before it.
    const bool shown = card && card->ActiveAndEnabled();
    // A card that exists but is hidden is closed here and opened afresh below; one in view is only
    // closed.
    if (card) std::exchange(card, nullptr)->Close();
    if (shown) return;
    card = ProfileCard::Open(*this);
    Run(feedback.Fetch());
    Run(FetchBalance());
}

void AccountSession::OpenBinding() {
    if (!card) OpenMine();
    card->BuildBindBody();
}

void AccountSession::PickFromAlbum() {
    albumPick.Stop();
    albumPick = Run(PortraitUpload::PickFromAlbum());
}

Task AccountSession::FetchBalance() {
    const std::optional<Profile> profile = co_await AccountRequests::LoadProfile(SignIn::token);
    if (!profile) co_return;
    SignIn::SetBalance(profile->balance);
    loginMail = profile->email;
}

TaskOf<std::string> AccountSession::Bind(std::string email, std::string pass) {
    const Form form{{"email", email}, {"password", pass}, {"password2", pass}};
    const Reply reply = co_await Api::Post("/api/me/bind", form);
    if (!reply.ok) co_return RefusalText(reply, "没能设置");
    // Reached only once the server has agreed, so a refusal leaves the remembered login as it was.
    loginMail = ToLowerAscii(email);
    RememberedLogin::Save(loginMail, pass);
    co_return "";
}

}  // namespace ludo
