/*
 * Moves the player between two states, the login screen and a live AccountSession. Automatic
 * sign-in, renewed sign-in and the form all end in EnterLobby, which fills SignIn, swaps the
 * screen for a session and opens the lobby; CloseSession undoes that, and its callers then show
 * the form or enter again. The static calls reach the one active component and use the session as
 * the sign that somebody is signed in.
 */
#include "account/ludo_account_ui.h"

#include "account/account_dialogs.h"
#include "account/account_requests.h"
#include "account/account_session.h"
#include "account/login/login_screen.h"
#include "account/portrait.h"
#include "account/remembered_login.h"
#include "audio/ludo_sfx.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "session/api.h"
#include "session/current_room.h"

namespace ludo {
namespace {

/// Unlike a plain Destroy this also hides the object and stops its tasks at once.
void Dismiss(Object& object) {
    object.SetActive(false);
    object.Destroy();
}

}  // namespace

void LudoAccountUI::Open(AccountLinks accountLinks) {
    SignIn::Clear();
    auto& account = Object::Create("玩家登录").Add<LudoAccountUI>(std::move(accountLinks));
    account.Run(account.AutoEnter());
}

AccountSession* LudoAccountUI::Session() {
    const LudoAccountUI* account = FirstActive();
    return account ? account->session.Get() : nullptr;
}

void LudoAccountUI::ShowChip(bool on) {
    if (AccountSession* live = Session()) live->Chip().SetVisible(on);
}

void LudoAccountUI::WatchMark(Image& mark, Label* letter) {
    Portrait::Watch(mark, letter, OpenMineNow);
}

void LudoAccountUI::PaintSeat() {
    if (AccountSession* live = Session()) live->Chip().PaintSeat();
}

void LudoAccountUI::OpenMineNow() {
    if (AccountSession* live = Session()) live->OpenMine();
}

void LudoAccountUI::SignOutNow() {
    if (Session()) FirstActive()->SignOut();
}

void LudoAccountUI::AskCloseFromMatch() {
    if (Session()) FirstActive()->AskClose();
}

void LudoAccountUI::Update() {
    LudoSfx::PumpMusic(*this);
    LudoSfx::PumpSfx(*this);
    // The flag is taken even without a session, so a late refusal cannot trigger a sign-in
    // afterwards. Several refusals within one frame lead to a single attempt.
    if (std::exchange(tokenRefused, false) && session) Run(SignInAgain());
    // A room without a session means that the way back into it is still pending, so this press
    // reaches no live board.
    if (comeback.room > 0 && !session && Input::CurrentPointer().pressed) comeback.tapLost = true;
}

Task LudoAccountUI::AutoEnter() {
    const LoginOutcome outcome = co_await AccountRequests::AutoEnter();
    if (outcome.profile) {
        EnterLobby(*outcome.profile);
        co_return;
    }
    ShowLogin();
    co_await Notify(outcome.notice);
}

Task LudoAccountUI::SignInAgain() {
    // Should the server refuse the new token as well, asking it again and again would get no further.
    constexpr double LeastSpacing = 30;
    Log::Warn("[LudoNet] The server no longer accepts this player's token; signing in again");
    const Pointer& finger = Input::CurrentPointer();
    // Has to be read before CloseSession, which clears SignIn and closes the lobby. A finger that
    // is down or just lifted counts as a tap that the board will not get to handle.
    comeback = {.user = SignIn::userId, .room = CurrentRoom::id, .tapLost = finger.down || finger.released};
    const bool lostChange = Api::TakeLostChanges();
    // The player was on the room's board a moment ago: it stays on show until the room answers.
    CloseSession(comeback.room > 0);

    // The first attempt always passes, as the last one starts at minus infinity. The time is noted
    // after the answer, and also when no attempt was made: with one ending at 100 s, a refusal at
    // 120 s goes to the form, and the next attempt needs a refusal from 150 s on.
    const bool again = Clock::RealNow() - lastSignInAgain >= LeastSpacing;
    const LoginOutcome outcome = again ? co_await AccountRequests::SignInAgain() : LoginOutcome{};
    lastSignInAgain = Clock::RealNow();
    if (outcome.profile) {
        // The form that the player would otherwise land on tells them why; here nothing would.
        if (lostChange || (comeback.room > 0 && comeback.tapLost)) comeback.word = SignIn::LostOnTheWay;
        EnterLobby(*outcome.profile);
        co_return;
    }
    // Takes down the board that CloseSession may have left on show, since no room will follow now.
    links.closeLobby(false);
    ShowLogin();
    co_await Notify(outcome.notice.empty() ? "请先登录" : outcome.notice);
}

Task LudoAccountUI::Notify(std::string text) {
    if (text.empty()) co_return;
    while (login && login->PlayingIntro()) co_await NextFrame();
    // Asked again because the login screen may have gone during the wait; its message then no
    // longer matters.
    if (login) ShowPopup(text);
}

void LudoAccountUI::ShowLogin() {
    const LoginForm::Actions actions{.submit = [this](const LoginEntry& entry) { Submit(entry); },
                                     .modeChanged = [this] { popup.Reset(); },
                                     .forgetGuest = [this](Kit::Action forget) { AskForgetGuest(std::move(forget)); }};
    // The exchange lets the intro play only the first time the screen is shown in a run.
    login = LoginScreen::Open(Owner(), actions, !std::exchange(introPlayed, true));
}

void LudoAccountUI::Submit(const LoginEntry& entry) {
    // One request at a time: further taps are dropped while an answer is awaited.
    if (sending.Running()) return;
    if (const std::string_view issue = EntryIssue(entry); !issue.empty()) return ShowPopup(issue);
    // Whatever else the form signs in as is remembered in the guest's place.
    const RememberedLogin remembered = RememberedLogin::Load();
    if (remembered.guest && (entry.registering || entry.user != remembered.user)) {
        // The entry is captured by value, as the dialog answers long after this call has returned.
        // By then another request may be under way, hence the second check.
        return AskForgetGuest([this, entry] {
            if (!sending.Running()) sending = Run(Send(entry, false));
        });
    }
    sending = Run(Send(entry, false));
}

void LudoAccountUI::AskForgetGuest(std::function<void()> forget) {
    guestWarning = AccountDialogs::ForgetGuest(
        Owner(), {.bind = [this] { BindGuest(); }, .forget = std::move(forget), .keep = [] {}});
}

void LudoAccountUI::BindGuest() {
    const RememberedLogin guest = RememberedLogin::Load();
    if (!sending.Running()) sending = Run(Send({.user = guest.user, .pass = guest.pass}, true));
}

Task LudoAccountUI::Send(LoginEntry entry, bool thenBind) {
    const LoginOutcome outcome = co_await AccountRequests::Send(entry);
    if (!outcome.profile) {
        if (outcome.registered) login->Form().AskToLogIn();
        ShowPopup(outcome.notice);
        co_return;
    }
    // The form has to be asked before EnterLobby, which destroys it along with the login screen.
    if (login->Form().Remembers()) {
        RememberedLogin::Save(entry.user, entry.pass);
    } else {
        RememberedLogin::Clear();
    }
    EnterLobby(*outcome.profile);
    if (thenBind) session->OpenBinding();
}

void LudoAccountUI::EnterLobby(const Profile& profile) {
    SignIn::token = profile.token;
    SignIn::userId = profile.id;
    SignIn::balance = profile.balance;
    SignIn::signedIn = true;
    // The callback only sets a flag, so the session is closed from Update and not in the midst of
    // the request that was refused. The Ref covers a component that is gone by then.
    SignIn::tokenRefused = [account = Ref(*this)] {
        if (account) account->tokenRefused = true;
    };

    popup.Reset();
    guestWarning.Reset();
    if (login) Dismiss(std::exchange(login, nullptr)->Owner());
    session = Owner().AddChild("已登录").Add<AccountSession>(links.takeCatalogPush);
    // Taken out whole, so a comeback serves one entry only. Another account than the one refused
    // starts at room 0 without a word.
    Comeback back = std::exchange(comeback, {});
    if (back.user == profile.id) {
        links.openLobby(back.room, std::move(back.word));
    } else {
        links.openLobby(0, {});
    }
}

void LudoAccountUI::SignOut() {
    // Copies, because CloseSession clears the token and closes the room, while the logout request
    // still needs both. It is not awaited, so the form appears at once.
    const std::string token = SignIn::token;
    const int room = CurrentRoom::id;

    // A sign-out by choice must not lead back into the old room at the next login.
    comeback = {};
    CloseSession();
    Run(AccountRequests::Logout(token, room));
    ShowLogin();
}

// Needs a live session, which it dereferences unchecked. The refusal callback goes too, so that
// answers to old requests cannot disturb the next session.
void LudoAccountUI::CloseSession(bool holdBoard) {
    Dismiss(std::exchange(session, nullptr)->Owner());
    closeSheet.Reset();
    guestWarning.Reset();
    popup.Reset();
    SignIn::Clear();
    SignIn::tokenRefused = nullptr;
    links.closeLobby(holdBoard);
}

void LudoAccountUI::AskClose() {
    // The India board hides every canvas that was open before it.
    if (closeSheet && closeSheet->ActiveSelf()) return;
    closeSheet = AccountDialogs::Close(
        Owner(), [this](std::string pass) { ConfirmClose(std::move(pass)); }, [this] { closeSheet.Reset(); });
}

void LudoAccountUI::ConfirmClose(std::string pass) {
    if (pass.empty()) return ShowPopup("请填写密码");
    // Runs on the session, not on this component, so that closing the session also ends a deletion
    // still waiting for its answer.
    if (!sending.Running()) sending = session->Run(DeleteAccount(std::move(pass)));
}

Task LudoAccountUI::DeleteAccount(std::string pass) {
    constexpr int Deleted = 200;
    const Form form{{"password", pass}};
    const Reply reply = co_await Api::Post("/api/me/delete", form);
    if (reply.status != Deleted) {
        ShowPopup(RefusalText(reply, "注销失败"));
        co_return;
    }
    // Reached only on status 200; after any other answer the session and the remembered login stay
    // as they were.
    RememberedLogin::Clear();
    SignOut();
    ShowPopup("已注销");
}

// Replaces a popup that is still open, so at most one is on show.
void LudoAccountUI::ShowPopup(std::string_view text) {
    popup = AccountDialogs::Notice(Owner(), text, [this] { popup.Reset(); });
}

}  // namespace ludo
