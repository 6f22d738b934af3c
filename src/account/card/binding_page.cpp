/*
 * Builds the form that gives an account its e-mail login and sends it off. The save key and a
 * submit in any of the fields both lead to Save, which checks the passwords and starts SendBind on
 * the session. The answer comes back as a refusal in the hint line, or as the card's main page on
 * success.
 */
#include "account/card/binding_page.h"

#include "account/account_requests.h"
#include "account/account_session.h"
#include "account/account_style.h"
#include "engine/core/utf.h"
#include "look/riziviraz.h"

namespace ludo {
namespace {

constexpr float Margin = 40;

}  // namespace

void BindingPage::Wake() {
    Widget::Wake();
    Kit::Text(*this, "设置登录密码", Place::At(Margin, 24, 420, 48),
              {.size = 32, .bold = true, .align = Align::MiddleLeft});
    ProfileCard::MineBack(*this, [this] { card.BuildMineBody(); });
    Kit::Text(*this, "邮箱就是以后的登录账号。积分和头像还在这个号上。", Place::Row(84, 56, Margin),
              {.size = 20, .color = LudoFinish::InkMuted, .align = Align::MiddleLeft, .shrinkTo = 12});

    // The rows start 80 apart and are 64 high, which leaves 16 between them.
    bindMail = AddField("邮箱", 156).SetText(card.Session().LoginMail());
    bindPass = AddField("密码，至少6位", 236).SetSecret();
    bindPass2 = AddField("再输一次密码", 316).SetSecret();
    bindHint = Kit::Text(*this, "", Place::Row(392, 36, Margin),
                         {.size = 20, .color = AccountStyle::WarningInk, .align = Align::MiddleLeft, .shrinkTo = 12});
    Kit::Key(*this, "保存", Place::Row(444, 64, Margin),
             {.skin = Riziviraz::Gold(), .size = 24, .ink = LudoFinish::InkBrown}, [this] { Save(); });
}

TextField& BindingPage::AddField(std::string_view placeholder, float top) {
    TextField& field = AccountStyle::Field(*this, placeholder, Place::Row(top, 64, Margin), Riziviraz::Strip());
    field.Placeholder().SetColor({0.72f, 0.8f, 0.94f});
    field.onSubmit = [this] { Save(); };
    return field;
}

void BindingPage::Save() {
    const std::string_view issue = PasswordIssue(bindPass->Text(), bindPass2->Text());
    bindHint->SetText(issue);
    // Only the passwords are checked here; the trimmed address is left for the server to judge.
    // The session runs the task, so closing the page does not stop it.
    if (issue.empty()) card.Session().Run(SendBind(*this, Utf::Trim(bindMail->Text()), bindPass->Text()));
}

Task BindingPage::SendBind(Ref<BindingPage> page, std::string email, std::string password) {
    const std::string refusal = co_await page->card.Session().Bind(std::move(email), std::move(password));
    // The page may have gone during the request, so it is tested before the card or the hint is
    // touched.
    if (!page || page->Doomed()) co_return;
    if (refusal.empty()) {
        page->card.BuildMineBody();
    } else {
        page->bindHint->SetText(refusal);
    }
}

}  // namespace ludo
