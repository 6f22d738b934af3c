/*
 * Hosts one page at a time on a single card whose height changes with the page. The Build methods
 * go through NewPage, which lets go of the previous page, resizes the card and hands back an empty
 * node for the new page to fill. Update refits the card every frame, so it follows the canvas and
 * the keyboard. Only the way to the feedback page waits for a request first, and `opening` holds
 * that wait.
 */
#include "account/card/profile_card.h"

#include "account/account_session.h"
#include "account/account_style.h"
#include "account/card/binding_page.h"
#include "account/card/feedback_page.h"
#include "account/card/profile_page.h"
#include "engine/core/screen.h"
#include "engine/platform/bridge.h"
#include "look/riziviraz.h"

namespace ludo {

ProfileCard& ProfileCard::Open(AccountSession& session) {
    return Kit::Screen(&session.Owner(), "账号弹窗", AccountStyle::CardOrder).Owner().Add<ProfileCard>(session);
}

void ProfileCard::Wake() {
    Widget::Wake();
    Kit::Shade(*this, "遮罩", {0.02f, 0.05f, 0.1f, 0.62f}, [this] { Close(); });
    card = Kit::Card(*this, "卡片", Place::Centered(Width, 0), Riziviraz::Panel());
    BuildMineBody();
}

void ProfileCard::Close() {
    Owner().Destroy();
}

void ProfileCard::BuildMineBody() {
    NewPage("档案页", ProfilePage::Height).Add<ProfilePage>(*this);
}

void ProfileCard::BuildBindBody() {
    NewPage("绑定页", BindingPage::Height).Add<BindingPage>(*this);
}

void ProfileCard::OpenFeedback() {
    // A second tap while the conversation is still being fetched starts nothing.
    if (!opening.Running()) opening = Run(ReadThenShowFeedback());
}

Task ProfileCard::ReadThenShowFeedback() {
    co_await session.feedback.Read();
    BuildFeedbackBody();
}

void ProfileCard::BuildFeedbackBody() {
    chat = NewPage("反馈页", FeedbackPage::Height).Add<FeedbackPage>(*this);
}

void ProfileCard::TakeLiveReply() {
    if (chat) chat->TakeLiveReply();
}

void ProfileCard::MineBack(UiObject page, Kit::Action action) {
    Kit::Key(page, "返回", Place::At(Width - 172, 26, 132, 52),
             {.skin = Riziviraz::Capsule(), .size = 22, .ink = LudoFinish::InkWarm}, std::move(action));
}

Object& ProfileCard::NewPage(std::string name, float height) {
    // A pending fetch must not put the chat over a page chosen meanwhile. `chat` has to be empty
    // before Fit, which asks it about typing.
    opening.Stop();
    chat = nullptr;
    if (page) page->SetActive(false);
    card->Area().SetHeight(height);
    Fit();
    page = Kit::Node(*card, std::move(name)).Owner();
    return *page;
}

void ProfileCard::Update() {
    Fit();
}

void ProfileCard::Fit() {
    UiRect& area = card->Area();
    // A page 632 high on a 1280 by 720 canvas gives min(1.18, 1.27, 1.03), so there the height
    // decides.
    const float scale = std::min({1.18f, 0.91f * Area().Width() / Width, 0.9f * Area().Height() / area.Height()});
    card->Owner().SetLocalScale(scale);
    area.SetPosition({0, KeyboardLift()});
}

float ProfileCard::KeyboardLift() const {
    const float keyboard = chat && chat->Typing() ? Bridge::Current().KeyboardHeight() : 0;
    if (keyboard <= 1) return 0;
    // Converts the keyboard's height from screen to canvas units, plus a gap of 28. The cap keeps
    // a tall keyboard from pushing the card off the top.
    return std::min(keyboard * Area().Height() / Screen::Size().y + 28, 0.42f * card->Area().Height());
}

}  // namespace ludo
