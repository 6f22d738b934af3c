#pragma once

#include <span>
#include <vector>

#include "guess/records.h"
#include "look/kit.h"

namespace ludo {

/// The player's bets of all matches, as a table over the whole screen that can be searched by order number.
class BetHistory final : public Component {
public:
    /// Shows it, and loads the rows for whatever the search field still holds.
    void OpenHistory();
    void CloseHistory();

private:
    void Update() override;

    void BuildHistoryPopup();
    void BuildSearchBar();
    void FitHistoryChrome();
    void Search();
    Task LoadHistory(std::string query);
    void PaintSlips(std::span<const GuessSlip> slips);
    void ShowHistoryMessage(std::string_view text);

    Ref<Image> historyPopup;
    Ref<Image> historyCard;
    Ref<LudoText> historyHint;
    Ref<TextField> historyQuery;
    Ref<Image> historyHead;
    Ref<ScrollView> historyScroll;
    Ref<UiRect> messageBlock;
    Ref<LudoText> historyMessage;
    std::vector<OwnedObject> historyRows;
    Vec2 fittedFor{0};
    TaskHandle loading;
};

}  // namespace ludo
