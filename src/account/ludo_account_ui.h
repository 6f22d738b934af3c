#pragma once

#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace ludo {

class AccountSession;
class Image;
class Label;
class LoginScreen;
struct LoginEntry;
struct Profile;

/// What the account asks of the parts of the game that lie above it.
struct AccountLinks {
    /// With a room, the lobby goes straight back into it, and says `word` once it is there (on its home page without
    /// a room). Both are given only when the account signed in again after the server had refused its token.
    std::function<void(int room, std::string word)> openLobby = [](int, std::string) {};
    /// Closes an open board with it; with `holdBoard` the board stays on show, doing nothing, until the `openLobby` of
    /// its room that follows has somewhere to go, or the next close.
    std::function<void(bool holdBoard)> closeLobby = [](bool) {};
    /// Is offered every message of the presence channel; true when it was a catalog's.
    std::function<bool(std::string_view)> takeCatalogPush = [](std::string_view) { return false; };
};

/// Leads the player into an account and out of it: the automatic sign-in, the login screen, sign-out and deletion. It
/// lives on "玩家登录" for the whole run, and so also hosts the polling of the sound catalogs. Who is signed in is told
/// by SignIn; the static calls do nothing while nobody is.
class LudoAccountUI final : public Component, public Instances<LudoAccountUI> {
public:
    /// Signs in by itself where the remembered login allows it, and otherwise shows the login screen.
    static void Open(AccountLinks accountLinks);

    /// Shows or hides the identity chip.
    static void ShowChip(bool on);
    /// From now on `mark` shows the player's portrait, in place of `letter` once there is one. A tap toggles the card.
    static void WatchMark(Image& mark, Label* letter);
    /// A board has opened: a chip without a portrait takes the boards' gold.
    static void PaintSeat();
    /// Toggles the profile card.
    static void OpenMineNow();
    /// Back to the login screen.
    static void SignOutNow();
    /// Opens the dialog that deletes the account.
    static void AskCloseFromMatch();

    explicit LudoAccountUI(AccountLinks accountLinks) : links(std::move(accountLinks)) {}

private:
    /// None while signed out.
    static AccountSession* Session();

    void Update() override;

    Task AutoEnter();
    /// The server has refused the token: the remembered login, else the login screen. Either way the next entry into
    /// the same account goes back into the room that the player had open.
    Task SignInAgain();
    /// Shows `text`, unless it is empty, once the login screen's intro is over.
    Task Notify(std::string text);
    void ShowLogin();
    void Submit(const LoginEntry& entry);
    /// `thenBind` opens the form that gives the account an e-mail login once it is entered.
    Task Send(LoginEntry entry, bool thenBind);
    /// Before the remembered guest, whose password only this device knows, is forgotten.
    void AskForgetGuest(std::function<void()> forget);
    /// Enters as the remembered guest to give it an e-mail login.
    void BindGuest();
    void EnterLobby(const Profile& profile);
    void SignOut();
    /// Leaves the account, in the player's name or not, and closes the lobby; `holdBoard` as for
    /// `AccountLinks::closeLobby`.
    void CloseSession(bool holdBoard = false);
    void AskClose();
    void ConfirmClose(std::string pass);
    Task DeleteAccount(std::string pass);
    void ShowPopup(std::string_view text);

    AccountLinks links;
    /// At most one of these two exists.
    Ref<LoginScreen> login;
    Ref<AccountSession> session;
    OwnedObject closeSheet;
    OwnedObject guestWarning;
    OwnedObject popup;
    TaskHandle sending;
    bool introPlayed = false;
    /// Set by any request that the server refused for its token, and taken by the next frame.
    bool tokenRefused = false;
    double lastSignInAgain = -std::numeric_limits<double>::infinity();

    /// Where the player was when the server refused their token, for the next entry into that account.
    struct Comeback {
        std::string user;
        /// 0 for none.
        int room = 0;
        /// A tap on the room's board was lost with it: under way as the board closed, or made while signing in again.
        bool tapLost = false;
        /// What to say once back: empty unless a request or a tap of the player's was lost.
        std::string word;
    };
    Comeback comeback;
};

}  // namespace ludo
