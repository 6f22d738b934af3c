#pragma once

#include <optional>
#include <utility>

#include "board/guess_panel.h"
#include "guess/guess_table.h"
#include "look/screen_fit.h"

namespace ludo {

class Backpack;
class BetDesk;
class BetForm;
class BetHistory;
class LudoText;
class NoticeLine;
class SkillOffer;
class ToolRow;
class WinFlash;
struct GuessBet;

/// The side game of both boards: bets on throws to come, the cards that wins are exchanged for, the backpack and the
/// history of bets. It stands in the side panel, and follows the screen and the fold by itself. In a league room it
/// shows the league's card instead, and talks to no server.
class LudoGuessUI final : public GuessPanel {
public:
    /// Builds it on a new child "竞猜" of a canvas. With a `matchId` of 0 it neither polls nor sends.
    static LudoGuessUI& Attach(Object& parent, int matchId, int mySeat, int roomStake);
    /// The seat that is guessed on while `turn` rolls; -1 when that is no seat.
    static int TargetOf(int turn);

    explicit LudoGuessUI(GuessTable match) : table(match) {}

    /// For a rematch: forgets all that belongs to the finished match. The same match again changes only the stake.
    void Rebind(int matchId, int roomStake);

    // What the boards tell it

    /// The seat that is rolling now. Cheap enough for every frame.
    void ShowRoller(int seat);
    /// While the board still shows another seat's throw, bets are refused.
    void HoldGuess(bool hold) { holdGuess = hold; }
    void NoteRoll(int seat, int face, bool first) override;
    void Tell(std::string_view note) override;
    void ShowPack(std::span<const SkillCard> cards) override;
    void ShowSkill(std::string_view name) override;
    void Kick() override;

    // What the seats' chips show

    /// The face of the viewer's open guess on that seat.
    std::optional<int> PendingFace(int seat) const;
    /// The viewer has just won a bet on that seat.
    bool Winning(int seat) const;

    // The keys that stand outside the panel

    /// Opens the history of bets. The board moves it into its settings sheet.
    UiRect* HistoryButton() const { return detailRt.Get(); }
    UiRect* BagTarget() const override;
    /// Moves the backpack key into the bottom band of the board's settings sheet; a tap on it hides `shade`. The voice
    /// dock's horn key joins it there.
    void SetExtras(UiRect& sheet, Object& shade);

private:
    void Wake() override;
    void Update() override;

    void BuildPanel();
    void ShowLeague();
    void OpenDesk();
    void FollowScreen();
    void Submit();
    void CelebrateWin(const GuessBet& bet);

    GuessTable table;
    bool holdGuess = false;
    /// The canvas and the board's share of it, as of the last layout.
    std::pair<LudoSideFit, float> laidFor;

    Ref<UiRect> guessPanel;
    Ref<UiRect> detailRt;
    Ref<LudoText> heldSkill;
    Ref<NoticeLine> notice;
    Ref<BetForm> form;
    Ref<BetDesk> desk;
    Ref<WinFlash> flash;
    Ref<SkillOffer> offer;
    Ref<Backpack> backpack;
    Ref<BetHistory> history;
    Ref<ToolRow> tools;
};

}  // namespace ludo
