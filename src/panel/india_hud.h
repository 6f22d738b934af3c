#pragma once

#include <string_view>

#include "panel/match_hud.h"
#include "panel/seat_chip.h"

namespace ludo {

/// The head-up display of the India board. It tells the guess panel nothing: use Guess() for throws and cards.
class IndiaHud final : public MatchHud {
public:
    /// Builds all of it on a new canvas "印度界面" under `parent`.
    static IndiaHud& Open(Object& parent, HudSetup setup);

    explicit IndiaHud(HudSetup hudSetup) : MatchHud(std::move(hudSetup)) {}

    /// Cheap enough for every frame. `seat` is to move; `progress` goes by seat.
    void ShowTurn(int seat, bool won, const std::array<int, SeatCount>& progress);
    /// Replaces the quiet status line under the board; an empty text hides it.
    void Say(std::string_view text);

private:
    void BuildBar() override;
    void FitBar(const LudoSideFit& fit, float barHeight) override;
    void PaintChips() override;
    float GearInset() const override { return 16; }
    Image& ChipPlate(int seat) const override { return chips[seat].Plate(); }

    void FitStatus();

    int mover = 0;
    bool over = false;
    std::array<int, SeatCount> numbers{};

    Ref<Image> portrait;
    Ref<Label> nickname;
    Ref<Image> statusPlate;
    Ref<LudoText> status;
    std::array<SeatChip, SeatCount> chips;
};

}  // namespace ludo
