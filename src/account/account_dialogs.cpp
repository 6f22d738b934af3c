/*
 * Builds the account dialogs: a short message, a password prompt before an account is deleted, and
 * a warning before a guest is forgotten. Each opens its own canvas, lays a shade and a card on it,
 * ties the keys to the caller's actions and returns the canvas's owner. Notice and Close stay up
 * when a key is tapped, so taking them down is left to the caller, while the keys of ForgetGuest
 * destroy the dialog themselves.
 */
#include "account/account_dialogs.h"

#include "account/account_style.h"
#include "look/glaze.h"
#include "look/riziviraz.h"

namespace ludo::AccountDialogs {

Object& Notice(Object& parent, std::string_view text, Kit::Action dismiss) {
    // PopupOrder is 310 against 300 for the other two dialogs, so a notice raised while one of
    // them is open lies on top of it.
    Canvas& canvas = Kit::Screen(&parent, "提示", AccountStyle::PopupOrder);
    Kit::Shade(canvas, "罩", Color::Black.WithAlpha(0.55f));
    Image& window = Kit::Card(canvas, "窗", Place::Centered(560, 300), Riziviraz::Panel());
    Kit::Text(window, "提示", Place::Row(28, 44), {.size = 32, .bold = true});
    Kit::Text(window, text, Place::Row(88, 80, 28), {.color = Color::White.WithAlpha(0.86f), .shrinkTo = 14});
    Kit::Key(window, "知道了", Place::Row(196, 84, 80), {.skin = Skin::Confirm(), .ink = LudoFinish::InkBrown},
             std::move(dismiss));
    return canvas.Owner();
}

Object& Close(Object& parent, std::function<void(std::string pass)> confirm, Kit::Action cancel) {
    using AccountStyle::Rounded;
    constexpr float Margin = 36;

    Canvas& canvas = Kit::Screen(&parent, "注销账号", AccountStyle::CloseDialogOrder);
    Kit::Shade(canvas, "底", Color::Black.WithAlpha(0.62f));
    Image& card = Kit::Card(canvas, "卡", Place::Centered(640, 420), Rounded({0.09f, 0.11f, 0.16f}));
    Kit::Glaze(card, AccountStyle::CornerRadius, Kit::NightGloss);
    Kit::Text(card, "注销账号", Place::Row(28, 52, Margin), {.size = 32, .bold = true, .align = Align::UpperCenter});
    Kit::Text(card, "注销后不能再登录。手机号和头像会删掉。过去的对局还留着这个用户名。", Place::Row(90, 90, Margin),
              {.size = 22, .color = Color::White.WithAlpha(0.82f), .align = Align::UpperLeft, .shrinkTo = 12});
    const Ref pass = AccountStyle::Field(card, "密码", Place::Row(200, 64, Margin)).SetSecret();

    // The field is read when the key is tapped, not when the dialog is built, so `confirm` gets
    // whatever stands there at that moment, which may be nothing.
    const KeyWidget yes = Kit::Key(card, "确认注销", Place::At(Margin, 300, 260, 64),
                                   {.skin = Rounded({0.75f, 0.22f, 0.18f}), .size = 24},
                                   [pass, confirm = std::move(confirm)] { confirm(pass->Text()); });
    const KeyWidget no = Kit::Key(card, "取消", Place::At(320, 300, 180, 64),
                                  {.skin = Rounded(Color::White.WithAlpha(0.08f)), .size = 24}, std::move(cancel));
    for (const KeyWidget& key : {yes, no}) Kit::Glaze(key, AccountStyle::CornerRadius);
    return canvas.Owner();
}

Object& ForgetGuest(Object& parent, GuestChoices choices) {
    using AccountStyle::Rounded;
    constexpr float Margin = 36;
    constexpr Color Danger{0.75f, 0.22f, 0.18f};

    Canvas& canvas = Kit::Screen(&parent, "游客账号", AccountStyle::CloseDialogOrder);
    // Wraps a choice so that its key first destroys the dialog and then runs the choice. The
    // action is moved out of `choices`, so each one can be wrapped only once. The Ref is tested
    // because the dialog may already have been destroyed elsewhere.
    const auto closing = [dialog = Ref{canvas.Owner()}](Kit::Action& choice) {
        return [dialog, choice = std::move(choice)] {
            if (dialog) dialog->Destroy();
            choice();
        };
    };
    Kit::Shade(canvas, "底", Color::Black.WithAlpha(0.62f));
    Image& card = Kit::Card(canvas, "卡", Place::Centered(640, 440), Rounded({0.09f, 0.11f, 0.16f}));
    Kit::Glaze(card, AccountStyle::CornerRadius, Kit::NightGloss);
    Kit::Text(card, "游客账号", Place::Row(28, 52, Margin), {.size = 32, .bold = true, .align = Align::UpperCenter});
    Kit::Text(card, "这个游客账号还没有设置登录密码，只有这台设备记得它。忘掉以后就再也登不回来，积分和头像都会丢失。",
              Place::Row(88, 140, Margin),
              {.size = 22, .color = Color::White.WithAlpha(0.82f), .align = Align::UpperLeft, .shrinkTo = 12});

    Kit::Key(card, "设置登录密码", Place::Row(244, 72, Margin),
             {.skin = Skin::Confirm(), .ink = LudoFinish::InkBrown, .shrinkTo = 14}, closing(choices.bind));
    const KeyWidget forget = Kit::Key(card, "忘掉这个账号", Place::At(Margin, 340, 300, 64),
                                      {.skin = Rounded(Danger), .size = 24, .shrinkTo = 12}, closing(choices.forget));
    // Fills the rest of the row: the forget key ends at 36 + 300 = 336, a gap of 16 puts this one
    // at 352, and its width of 640 - 72 - 316 = 252 brings it to 604, which leaves the right
    // margin of 36.
    const KeyWidget keep =
        Kit::Key(card, "取消", Place::At(Margin + 316, 340, 640 - 2 * Margin - 316, 64),
                 {.skin = Rounded(Color::White.WithAlpha(0.08f)), .size = 24, .shrinkTo = 12}, closing(choices.keep));
    for (const KeyWidget& key : {forget, keep}) Kit::Glaze(key, AccountStyle::CornerRadius);
    return canvas.Owner();
}

}  // namespace ludo::AccountDialogs
