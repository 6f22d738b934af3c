#pragma once

#include <array>
#include <optional>
#include <vector>

#include "guess/dock_layout.h"
#include "guess/notice_line.h"
#include "guess/records.h"
#include "look/kit.h"

namespace ludo {

/// A bet as it is sent. The server knows which seat it is on.
struct Wager {
    /// One of GuessKind.
    std::string_view kind;
    int pick = 0;
    int stake = 0;

    friend bool operator==(const Wager&, const Wager&) = default;
};

/// The keys on which a bet is put together: the kind, the pick and the stake. It builds them on its own object.
class BetForm final : public Component {
public:
    BetForm(NoticeLine& noticeLine, Kit::Action confirmed) : notice(noticeLine), onConfirm(std::move(confirmed)) {}

    void Fit(const DockLayout& layout);
    /// Takes the stake bounds and the odds that the server names.
    void TakeTerms(const GuessData& data);
    /// What is chosen. None, and a notice, while the typed stake is out of bounds.
    std::optional<Wager> Read();

private:
    /// The keys of one kind of guess, and which of them is chosen.
    struct Picks {
        std::vector<KeyWidget> keys;
        int pick = 0;
    };

    void Wake() override;

    void BuildPicks();
    void BuildStakes();
    void SetMode(int mode);
    void ChooseStake(int points);
    void OpenCustomStake();
    bool ReadCustomStake();
    void TellBounds();
    void PaintChoices();

    Ref<NoticeLine> notice;
    Kit::Action onConfirm;

    int guessMode = 0;
    int stake = 10;
    bool customStake = false;
    int stakeMin = 5;
    int stakeMax = 500;
    std::array<int, 16> sumOdds{};

    std::array<Picks, 3> picks;
    KeyWidget targetBanner;
    Ref<Image> stakeStrip;
    /// The presets, then the key for a typed stake.
    std::array<KeyWidget, 3> stakeBtn;
    Ref<TextField> stakeInput;
    KeyWidget confirm;
    Ref<LudoText> oddsLine;
};

}  // namespace ludo
