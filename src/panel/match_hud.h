#pragma once

#include <array>
#include <functional>
#include <limits>

#include "look/kit.h"
#include "look/screen_fit.h"
#include "match/rules/seat.h"
#include "panel/seat_chip.h"

namespace ludo {

class LudoGuessUI;

/// The match that a head-up display is built for, and what its keys do.
struct HudSetup {
    /// 0 on a practice board, which has no server behind it.
    int matchId = 0;
    int mySeat = -1;
    int stake = 0;

    std::function<void()> back;
    std::function<void()> showRules;
    /// The owner flips its auto mode, then calls PaintAuto.
    std::function<void()> toggleAuto;
};

/// What both boards show round a match: the top bar with the balance and the gear, the settings sheet, and the side
/// panel with its fold tab, its action keys, the guess panel and the voice dock. It lives on the object of the match's
/// canvas, and follows the screen, the fold and the balance by itself.
class MatchHud : public Component {
public:
    LudoGuessUI& Guess() const;
    /// After a rematch: points the guess panel and the voice dock at the new match.
    void Rebind(int matchId, int stake);
    void PaintAuto(bool on);

protected:
    /// The seats of the standings chips, from left to right.
    static constexpr std::array<int, SeatCount> ChipOrder{Seat::Yellow, Seat::Blue, Seat::Green, Seat::Red};
    static constexpr Color BalanceInk{1, 0.82f, 0.42f};

    explicit MatchHud(HudSetup hudSetup) : setup(std::move(hudSetup)) {}

    /// Adds the board's own things to the top bar, `balance` among them.
    virtual void BuildBar() = 0;
    /// Places them. `barHeight` is that of the top bar.
    virtual void FitBar(const LudoSideFit& fit, float barHeight) = 0;
    /// Every frame, after any fitting.
    virtual void PaintChips() = 0;
    /// From the right edge of the safe area to the gear.
    virtual float GearInset() const = 0;

    /// The chip of that seat, on which the voice dock shows who is speaking.
    virtual Image& ChipPlate(int seat) const = 0;
    bool Practice() const { return setup.matchId <= 0; }
    /// The chip of `seat`, given its number. `focus` is the seat that can be guessed on; none once the match is over.
    ChipContent ChipOf(int seat, std::string number, std::optional<int> focus) const;

    HudSetup setup;
    Ref<Image> topBar;
    Ref<Image> gear;
    Ref<LudoText> balance;

private:
    /// All that the layout depends on.
    struct Shape {
        LudoSideFit fit;
        float boardWidth = 0;

        friend bool operator==(const Shape&, const Shape&) = default;
    };

    void Wake() override;
    void LateUpdate() override;

    void BuildActionRow();
    void AddHistoryKey();
    void FitChrome(const Shape& shape);
    void ShowBalance();

    Ref<Image> sidePanel;
    Ref<UiRect> actionRow;
    Ref<UiRect> sideTab;
    Ref<UiRect> settings;
    Ref<LudoGuessUI> guess;
    KeyWidget autoKey;
    Shape laidFor;
    int lastBalance = std::numeric_limits<int>::min();
};

}  // namespace ludo
