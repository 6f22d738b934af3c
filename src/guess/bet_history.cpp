/*
 * Builds a sheet over the screen when it is first opened and fills it with the bets that the
 * server returns for the text in the search field. Opening, the query key and submitting the field
 * all run Search, which stops the load before it, empties the table and starts a new one. A load
 * that runs to its end leaves either rows or a message. Font and row sizes follow from the size of
 * the card, so they are fitted again when it changes.
 */
#include "guess/bet_history.h"

#include <fmt/format.h>

#include "engine/net/url.h"
#include "guess/slip_row.h"
#include "look/riziviraz.h"

namespace ludo {
namespace {

/// Above every other screen of a match.
constexpr int HistoryOrder = 200;
constexpr int SmallestText = 12;
constexpr int QueryLimit = 12;
constexpr int RowsInSight = 5;
constexpr float RowSpacing = 8;
constexpr int PilotIcon = 1;

}  // namespace

void BetHistory::OpenHistory() {
    // The popup is built once and afterwards only hidden, which is why the search text survives
    // closing.
    if (!historyPopup) BuildHistoryPopup();
    historyPopup->SetVisible(true);
    Search();
    FitHistoryChrome();
}

void BetHistory::CloseHistory() {
    // Keeps a reply that is still on its way from filling the table after it was closed.
    loading.Stop();
    historyPopup->SetVisible(false);
}

void BetHistory::Update() {
    // The card is null until the first opening. Comparing sizes keeps the fitting from running on
    // every update.
    if (historyCard && historyCard->Area().Size() != fittedFor) FitHistoryChrome();
}

void BetHistory::BuildHistoryPopup() {
    historyPopup = Kit::Shade(*this, "投注明细层", Color::Black.WithAlpha(0.62f), [this] { CloseHistory(); });
    historyPopup->Owner().Add<Canvas>(CanvasOptions{.order = HistoryOrder});
    Image& card = Kit::Sheet(*historyPopup, "明细卡", Place::Box(0.043f, 0.055f, 0.957f, 0.945f), Riziviraz::Panel());
    historyCard = card;

    Kit::Icon(card, "金骰", Place::Box(0.021f, 0.848f, 0.088f, 0.984f), Riziviraz::Icon(Riziviraz::DieIcon));
    Kit::Text(
        card, "报点记录", Place::Box(0.099f, 0.86f, 0.268f, 0.969f),
        {.size = 44, .bold = true, .color = LudoFinish::InkWarm, .align = Align::MiddleLeft, .shrinkTo = SmallestText});
    historyHint =
        Kit::Text(card, "", Place::Box(0.274f, 0.855f, 0.442f, 0.97f),
                  {.size = 25, .color = {0.76f, 0.85f, 1}, .align = Align::MiddleLeft, .shrinkTo = SmallestText});
    BuildSearchBar();

    historyHead = Kit::Plate(card, "表头", Place::Box(0.024f, 0.752f, 0.976f, 0.837f), Riziviraz::Strip());
    SlipRow::BuildHeadings(*historyHead);
    Kit::Plate(card, "金边", Place::Box(0.024f, 0.744f, 0.976f, 0.746f), Color{0.95f, 0.76f, 0.45f, 0.65f});
    historyScroll =
        Kit::List(card, "滚动窗", "明细行", Place::Box(0.024f, 0.096f, 0.976f, 0.734f), {.spacing = RowSpacing});
    Kit::Text(card, "只看自己的报点。加减的是你的积分。积分不能购买，不能换成现金，也不能转给别人。",
              Place::Box(0.03f, 0.009f, 0.97f, 0.091f),
              {.size = 22, .color = {0.75f, 0.82f, 0.96f}, .shrinkTo = SmallestText});

    // Stands active when built. The Search that OpenHistory runs next hides it, and
    // ShowHistoryMessage brings it back.
    messageBlock = Kit::Node(card, "记录提示", Place::Box(0.25f, 0.25f, 0.75f, 0.61f));
    Kit::Icon(*messageBlock, "飞行员", Place::Box(0.43f, 0.45f, 0.57f, 0.91f), Riziviraz::Icon(PilotIcon));
    historyMessage = Kit::Text(*messageBlock, "", Place::Box(0, 0.03f, 1, 0.39f),
                               {.size = 32, .bold = true, .color = LudoFinish::InkWarm, .shrinkTo = SmallestText});
}

void BetHistory::BuildSearchBar() {
    historyQuery = Kit::Field(*historyCard, "单号 A0001", Place::Box(0.455f, 0.872f, 0.706f, 0.955f),
                              {.skin = Riziviraz::Strip(), .size = 28, .bold = true, .padding = 28, .name = "单号"})
                       .SetLimit(QueryLimit);
    historyQuery->Placeholder().SetColor({0.66f, 0.75f, 0.9f}).SetBold(false).SetFontSize(26);
    historyQuery->onSubmit = [this] { Search(); };

    Kit::Key(*historyCard, "查询", Place::Box(0.716f, 0.87f, 0.839f, 0.957f),
             {.skin = Skin::Art(Riziviraz::Confirm()),
              .size = 29,
              .ink = LudoFinish::InkBrown,
              .captionPlace = Place::Box(0.07f, 0.09f, 0.93f, 0.96f),
              .shrinkTo = SmallestText},
             [this] { Search(); });
    Kit::Key(*historyCard, "关闭", Place::Box(0.853f, 0.872f, 0.976f, 0.955f),
             {.skin = Riziviraz::Capsule(),
              .size = 29,
              .ink = LudoFinish::InkWarm,
              .captionPlace = Place::Box(0.07f, 0.07f, 0.93f, 0.93f),
              .shrinkTo = SmallestText},
             [this] { CloseHistory(); });
}

void BetHistory::FitHistoryChrome() {
    fittedFor = historyCard->Area().Size();
    // A card 1600 wide gives 0.0178 * 1600 = 28.48, so size 28. One 2000 wide gives 35.6, which is
    // held at 34.
    const int fontSize = RoundToInt(Clamp(0.0178f * fittedFor.x, 22, 34));
    const float window = historyScroll->Area().Height();
    // Five rows and the four gaps between them fill the window: at a height of 500 a row gets (500
    // - 32) / 5 = 93.6. Below 422 the minimum of 78 takes over, and fewer than five rows fit in
    // sight.
    const float rowHeight = std::max((window - RowSpacing * (RowsInSight - 1)) / RowsInSight, 78.f);
    SlipRow::FitHeadings(historyHead->Owner(), fontSize);
    for (const OwnedObject& row : historyRows) SlipRow::Fit(*row, fontSize, rowHeight);
}

void BetHistory::Search() {
    // Must come before the rows are cleared and the new load starts, or the reply to the former
    // query could add its rows to this one's.
    loading.Stop();
    historyRows.clear();
    historyScroll->ScrollToTop();
    historyHint->SetText("…");
    messageBlock->Owner().SetActive(false);
    // Spaces around the query are cut, so a field with nothing but spaces asks for the full list.
    loading = Run(LoadHistory(Utf::Trim(historyQuery->Text())));
}

// The query is taken by value because the task goes on after Search has returned and its trimmed
// text is gone.
Task BetHistory::LoadHistory(std::string query) {
    const Reply reply = co_await Api::Get(query.empty() ? "/api/me/guess" : "/api/me/guess?q=" + UrlEscape(query));
    // A failed request and a body that cannot be parsed both end up as no page, and so share one
    // message.
    const std::optional<SlipPage> page = reply.ok ? ParseData<SlipPage>(reply.body) : std::nullopt;
    if (!page) co_return ShowHistoryMessage("查询失败");
    if (page->rows.empty()) co_return ShowHistoryMessage(query.empty() ? "还没有注单" : "没有这张单");
    PaintSlips(page->rows);
}

void BetHistory::PaintSlips(std::span<const GuessSlip> slips) {
    historyHint->SetText(fmt::format("共 {} 笔", slips.size()));
    for (const GuessSlip& slip : slips) {
        // The index is read before the row is added, so the first row gets 0. This counts on
        // Search having emptied the list.
        historyRows.emplace_back(SlipRow::Build(historyScroll->Content(), slip, std::ssize(historyRows)));
    }
    // New rows have no fitted size yet, and Update would not give them one while the card keeps
    // its size.
    FitHistoryChrome();
    historyScroll->ScrollToTop();
}

void BetHistory::ShowHistoryMessage(std::string_view text) {
    // Takes away the dots that Search put there while loading.
    historyHint->SetText("");
    historyMessage->SetText(text);
    messageBlock->Owner().SetActive(true);
}

}  // namespace ludo
