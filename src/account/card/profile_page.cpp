/*
 * Builds the profile page once in Wake and afterwards rewrites only the lines that can change
 * while it is open. Update compares the balance, the feedback quota and the login mail with the
 * copy in `shown`, and WriteLines refreshes both the copy and the labels. The keys act through the
 * card, which swaps this page for another or closes, or through LudoAccountUI. Switching the
 * account takes a detour through a warning when the remembered login is a guest.
 */
#include "account/card/profile_page.h"

#include "account/account_dialogs.h"
#include "account/account_session.h"
#include "account/account_style.h"
#include "account/card/face_picker.h"
#include "account/ludo_account_ui.h"
#include "account/portrait.h"
#include "account/remembered_login.h"
#include "engine/canvas/mask.h"
#include "look/painting.h"
#include "look/pictures.h"
#include "look/points_text.h"
#include "look/riziviraz.h"
#include "session/sign_in.h"

namespace ludo {
namespace {

constexpr float ActionX = 384;
// 920 - 422 = 498, so the right column runs from 384 to 882 and leaves 38 units to the card's
// edge.
constexpr float ActionWidth = ProfileCard::Width - 422;
constexpr int SmallestType = 14;

void ForgetAndSignOut() {
    RememberedLogin::Clear();
    LudoAccountUI::SignOutNow();
}

}  // namespace

// WriteLines comes last because it writes to labels that BuildColumn and BuildActions create.
void ProfilePage::Wake() {
    Widget::Wake();
    BuildHeading();
    BuildColumn();
    BuildActions();
    WriteLines();
}

void ProfilePage::BuildHeading() {
    Kit::Icon(*this, "机翼", Place::At(38, 31, 55, 42), LoginMarks::Get(LoginMarks::Wing), {1, 0.82f, 0.47f});
    Kit::Text(*this, "我的", Place::At(109, 22, 480, 58),
              {.size = 36, .bold = true, .color = LudoFinish::InkWarm, .align = Align::MiddleLeft});
    ProfileCard::MineBack(*this, [this] { card.Close(); });
    Kit::Plate(*this, "分隔线", Place::Row(100, 1.5f, 36), Color{1, 0.78f, 0.42f, 0.48f});
}

void ProfilePage::BuildColumn() {
    Image& column = Kit::Plate(*this, "飞行员档案", Place::At(36, 126, 320, 466), Riziviraz::Strip());
    Image& port = Kit::Plate(column, "云港", Place::Fill(3), Riziviraz::Panel());
    port.Owner().Add<ShapeMask>();
    Kit::Picture(port, "夜景", Place::Fill(), AccountStyle::Sky())
        .SetUv({0.31f, 0, 0.34f, 1})
        .SetColor({0.77f, 0.78f, 0.94f});
    // Keeps the two lines readable over the lit towers.
    Kit::Plate(port, "字底", Place::Row(150, 200, -120), Skin::Art(Shapes::SoftDisc(1), {0.04f, 0.06f, 0.18f, 0.9f}));

    Image& mark = Kit::Card(column, "头像", Place::At(91, 44, 138, 138), Skin::Art(LudoHomeArt::Coin()));
    Label& initial = Kit::PlainText(mark, SignIn::InitialOf(SignIn::userId), Place::Fill(),
                                    {.size = 54, .bold = true, .color = LudoFinish::InkBrown});
    Portrait::Watch(mark, &initial, [this] { OpenFacePick(*this, card.Session()); });

    const TextEffect shadow = Kit::DropInk(false);
    // The name and the initial are written only here; Update does not follow a change of
    // SignIn::userId.
    Kit::PlainText(column, SignIn::userId, Place::At(10, 198, 300, 54),
                   {.size = 32, .bold = true, .shrinkTo = SmallestType, .shadow = shadow});
    mailLine = Kit::Text(column, "", Place::At(12, 253, 296, 48),
                         {.size = 19, .color = {0.83f, 0.91f, 1}, .shrinkTo = SmallestType, .shadow = shadow});
    Image& plate = Kit::Plate(column, "积分牌", Place::At(48, 326, 224, 62), Skin::Confirm());
    minePoints = Kit::Text(plate, "", Place::At(10, 2, 204, 54),
                           {.size = 25, .bold = true, .color = LudoFinish::InkBrown, .shrinkTo = SmallestType});
}

// The tops are fixed by hand to match the row heights: the first row ends at 126 + 104 = 230 and
// the next starts at 244, which ends at 326 before the one at 340. A change to a height in
// ActionRow means moving the tops below it.
void ProfilePage::BuildActions() {
    Image& feedback = ActionRow("意见反馈", 126, true, LoginMarks::Wing, [this] { card.OpenFeedback(); });
    // Sits in the lower part of the feedback row, under the caption that `withNote` moves up to
    // make room.
    mineRemaining =
        Kit::Text(feedback, "", Place::At(83, 54, ActionWidth - 132, 34),
                  {.size = 19, .color = {0.72f, 0.82f, 1}, .align = Align::MiddleLeft, .shrinkTo = SmallestType});
    ActionRow("设置登录密码", 244, false, LoginMarks::Lock, [this] { card.BuildBindBody(); });
    ActionRow("切换账号", 340, false, LoginMarks::User, [this] { SwitchAccount(); });

    Kit::Key(*this, "退出", Place::At(ActionX, 448, ActionWidth, 76),
             {.skin = Riziviraz::Capsule(), .size = 26, .ink = LudoFinish::InkWarm}, LudoAccountUI::SignOutNow);
    Kit::Key(*this, "注销账号", Place::At(ActionX, 538, ActionWidth, 56),
             {.skin = Color::Clear, .size = 21, .ink = {1, 0.66f, 0.6f}}, [this] {
                 // Closing destroys the card that holds this page, so what follows must not touch
                 // a member of either.
                 card.Close();
                 LudoAccountUI::AskCloseFromMatch();
             });
}

void ProfilePage::SwitchAccount() {
    // A login that is not a guest's is forgotten without a question. For a guest the dialog offers
    // three ways: binding opens the form on this card, forgetting signs out, and keeping changes
    // nothing.
    if (!RememberedLogin::Load().guest) return ForgetAndSignOut();
    guestWarning = AccountDialogs::ForgetGuest(
        card.Session().Owner(), {.bind = [this] { card.BuildBindBody(); }, .forget = ForgetAndSignOut, .keep = [] {}});
}

Image& ProfilePage::ActionRow(std::string_view caption, float top, bool withNote, LoginMarks::Mark icon,
                              Kit::Action action) {
    const float height = withNote ? 104 : 82;
    Image& row =
        Kit::Card(*this, std::string{caption}, Place::At(ActionX, top, ActionWidth, height), Riziviraz::Strip());
    Kit::OnTap(row, std::move(action));
    Kit::Icon(row, "图标", Place::Left(25, 36, 36), LoginMarks::Get(icon), {1, 0.84f, 0.54f});
    // The caption ends at 83 + 353 = 436, just short of the arrow's box, which starts at 498 - 12
    // - 46 = 440.
    Kit::Text(row, caption, Place::At(83, withNote ? 12 : 14, ActionWidth - 145, withNote ? 44 : 54),
              {.size = 26, .bold = true, .align = Align::MiddleLeft, .shrinkTo = SmallestType});
    Kit::Text(row, "›", Place::Right(12, 46, height), {.size = 36, .bold = true, .color = LudoFinish::InkWarm});
    return row;
}

void ProfilePage::Update() {
    const AccountSession& session = card.Session();
    // Polled every frame, so no other code has to tell the page of a change. A difference in one
    // value rewrites all three lines.
    if (shown.balance != SignIn::balance || shown.feedbackLeft != session.feedback.Left() ||
        shown.mail != session.LoginMail()) {
        WriteLines();
    }
}

void ProfilePage::WriteLines() {
    const AccountSession& session = card.Session();
    // The copy is taken first: the lines below read from it, and without it Update would find a
    // difference again in every frame.
    shown = {SignIn::balance, session.feedback.Left(), session.LoginMail()};
    minePoints->SetText(PointsText(shown.balance, "  "));
    mineRemaining->SetText(session.feedback.QuotaText());
    // Without a login mail the line is used for the hint that a tap on the portrait changes it.
    mailLine->SetText(shown.mail.empty() ? "点头像更换" : "登录 " + shown.mail);
}

}  // namespace ludo
