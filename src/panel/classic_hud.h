#pragma once

#include <optional>
#include <string_view>

#include "panel/match_hud.h"
#include "panel/seat_chip.h"

namespace ludo {

/// What the chips show of a room's snapshot; the arrays go by seat.
struct Standings {
    bool running = false;
    int turn = 0;
    int stake = 0;
    std::array<int, SeatCount> score{};
    std::array<int, SeatCount> net{};
};

/// The head-up display of an online classic match: `canvas.Owner().Add<ClassicHud>(HudSetup{...})` builds all of it.
/// Between two snapshots its chips follow the throws that the board is still playing.
class ClassicHud final : public MatchHud {
public:
    explicit ClassicHud(HudSetup hudSetup) : MatchHud(std::move(hudSetup)) {}

    /// For every snapshot. Tells the guess panel whose turn it is; between snapshots only a change of the throw the
    /// board is showing does, so that the guess panel's own poll can bring its target back to the server's.
    void PaintStandings(const Standings& room);
    /// Replaces the latest line about a seat's play, which its chip holds without showing it.
    void AppendFeed(int seat, std::string_view line);

private:
    void BuildBar() override;
    void FitBar(const LudoSideFit& fit, float barHeight) override;
    void PaintChips() override;
    float GearInset() const override { return 20; }
    Image& ChipPlate(int seat) const override { return chips[seat].Plate(); }

    /// The seat whose throw the board is showing, else the one whose turn it is.
    int Roller() const;
    /// Tells the guess panel the snapshot's turn, and holds its bets while the board shows another seat's throw.
    void TellRoller();

    Standings standings;
    /// The seat whose throw the board showed when the guess panel was last told, or -1 for the turn's own seat.
    int paintedRoller = -1;
    Ref<Image> pilot;
    Ref<UiRect> standRoot;
    std::array<SeatChip, SeatCount> chips;
    std::array<Ref<LudoText>, SeatCount> feed;
};

}  // namespace ludo
