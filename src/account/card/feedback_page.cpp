/*
 * Shows the feedback conversation and lets the player add to it while the quota lasts. Wake builds
 * the page from what the session's Feedback already holds, and the log is refilled from the same
 * items when a live reply arrives. Sending runs on the session and reading on the page, so leaving
 * the page drops only the reading. A message that went through rebuilds the whole page, which
 * brings the quota, the log and the input up to date together.
 */
#include "account/card/feedback_page.h"

#include "account/account_session.h"
#include "account/account_style.h"
#include "engine/core/utf.h"
#include "look/ludo_lang.h"
#include "look/right_to_left.h"
#include "look/riziviraz.h"

namespace ludo {
namespace {

constexpr float Width = ProfileCard::Width;
constexpr int LongestMessage = 500;

// Estimates the height from the length of the text, at 16 units a line, rounded up. A text of 40
// units gives (40 + 15) / 16 = 3 lines and 28 + 84 = 112. One line would give 56 and is raised to
// 68, as is an empty text.
float BubbleHeight(std::string_view text) {
    constexpr int UnitsPerLine = 16;
    const int lines = std::max(1, (Utf::Length(text) + UnitsPerLine - 1) / UnitsPerLine);
    return std::max(68, 28 + 28 * lines);
}

/// The translation in the order in which it is read, as what players type is.
std::string LogicalTranslation(std::string_view source) {
    // The result is joined to the player's own text in one string, so both parts have to be in the
    // same order.
    const LudoLang::Shown& shown = LudoLang::Translate(source);
    return shown.order == TextOrder::Logical ? shown.text : LudoLang::Visual(shown.text);
}

void AddFeedbackBubble(UiObject column, const FeedbackItem& item) {
    const std::string speaker = item.admin ? "客服" : "我";
    const float height = BubbleHeight(item.text);
    UiRect& row = Kit::Node(column, speaker, {});
    SizeHint::Set(row, {.minHeight = height, .height = height});

    // Both bubbles take 76% of the row: the service's keeps to the left edge, the player's to the
    // right.
    const Place side = item.admin ? Place::Box(0.02f, 0, 0.78f, 1) : Place::Box(0.22f, 0, 0.98f, 1);
    const Color fill = item.admin ? Color::White.WithAlpha(0.1f) : AccountStyle::Gold;
    Image& bubble = Kit::Plate(row, "气泡", side.Inset(0, 2, 0, 2), AccountStyle::Rounded(fill));
    // Only the speaker's name is translated; the message itself is shown as it was written.
    Kit::PlainText(bubble, LogicalTranslation(speaker) + "  " + item.text, Place::Fill().Inset(24, 8, 24, 8),
                   {.size = 20,
                    .color = item.admin ? Color::White : AccountStyle::InkOnGold,
                    .align = Align::MiddleLeft,
                    .shrinkTo = 14,
                    .name = "字"});
}

}  // namespace

void FeedbackPage::Wake() {
    Widget::Wake();
    const Feedback& feedback = card.Session().feedback;
    Kit::Text(*this, "意见反馈", Place::At(36, 22, 280, 48), {.size = 32, .bold = true, .align = Align::MiddleLeft});
    ProfileCard::MineBack(*this, [this] { card.BuildMineBody(); });
    Kit::Text(*this, feedback.QuotaText(), Place::At(36, 74, 520, 28),
              {.size = 18, .color = Color::White.WithAlpha(0.62f), .align = Align::MiddleLeft});
    feedbackHint = Kit::Text(*this, "", Place::At(Width - 316, 82, 280, 28),
                             {.size = 18, .color = AccountStyle::WarningInk, .align = Align::MiddleRight});
    feedbackLog = Kit::List(*this, "记录", "内容", Place::At(28, 116, Width - 56, Height - 248),
                            {.spacing = 10, .padding = {8, 8, 8, 8}, .align = Align::UpperCenter});
    // With no messages left for now, the input is still built but locked, so `feedbackField` is
    // set either way and Typing can read it.
    BuildInput(feedback.Left() > 0);
    FillFeedbackLog();
}

void FeedbackPage::BuildInput(bool open) {
    const FieldLook look{.skin = AccountStyle::Rounded({0.97f, 0.98f, 1, open ? 0.96f : 0.45f}),
                         .size = 24,
                         .ink = {0.12f, 0.14f, 0.2f},
                         .padding = 28,
                         .name = "输入"};
    feedbackField =
        Kit::Field(*this, open ? "写下想说的" : "明天再来", Place::At(28, Height - 100, Width - 216, 72), look);
    feedbackField->SetLimit(LongestMessage).SetInteractable(open);
    feedbackField->SetCaretColor({0.2f, 0.24f, 0.34f}).SetSelectionColor(AccountStyle::Gold.WithAlpha(0.35f));
    feedbackField->Placeholder().SetColor(open ? Color{0.45f, 0.5f, 0.6f, 0.85f} : look.ink);
    feedbackField->onSubmit = [this] { Send(); };

    const Place keyPlace = Place::At(Width - 168, Height - 100, 140, 72);
    if (open) {
        Kit::Key(*this, "发送", keyPlace, {.skin = Riziviraz::Gold(), .size = 22, .ink = AccountStyle::InkOnGold},
                 [this] { Send(); });
    } else {
        Image& plate = Kit::Card(*this, "发送", keyPlace, AccountStyle::Rounded(Color::White.WithAlpha(0.16f)));
        Kit::Text(plate, "发送", Place::Fill(), {.size = 22, .bold = true, .color = Color::White.WithAlpha(0.45f)});
    }
}

void FeedbackPage::FillFeedbackLog() {
    Object& column = feedbackLog->Content().Owner();
    // Hiding the old rows first keeps them out of the list even if their destruction is put off,
    // so they cannot stand beside the new ones.
    for (Object* row : column.Children()) row->SetActive(false);
    column.DestroyChildren();

    const std::vector<FeedbackItem>& items = card.Session().feedback.Items();
    for (const FeedbackItem& item : items) AddFeedbackBubble(column, item);
    if (items.empty()) {
        SizeHint::Set(Kit::Text(column, "还没有反馈", {}, {.size = 22, .color = Color::White.WithAlpha(0.55f)}),
                      {.minHeight = 80, .height = 80});
    }
    feedbackLog->ScrollToBottom();
}

void FeedbackPage::TakeLiveReply() {
    // A newer push replaces a read still under way, so two reads do not both refill the log.
    takingReply.Stop();
    takingReply = Run(ReadReply());
}

Task FeedbackPage::ReadReply() {
    co_await card.Session().feedback.Read();
    // Refills the log alone, since rebuilding the page would replace the field being typed in.
    FillFeedbackLog();
}

void FeedbackPage::Send() {
    const std::string text = Utf::Trim(feedbackField->Text());
    if (text.empty()) {
        feedbackHint->SetText("写一点再发");
    } else {
        card.Session().Run(SendFeedback(*this, text));
    }
}

Task FeedbackPage::SendFeedback(Ref<FeedbackPage> page, std::string text) {
    const Feedback::Sent sent = co_await page->card.Session().feedback.Send(std::move(text));
    if (!page || page->Doomed()) co_return;
    if (sent.ok) {
        // The card builds a fresh feedback page here, with an empty input. On failure this page
        // stays, and with it the text, so the player can try again.
        page->card.BuildFeedbackBody();
    } else if (!sent.message.empty()) {
        page->feedbackHint->SetText(sent.message);
    }
}

}  // namespace ludo
