/*
 * Lays out the top bar and paints a chip for each seat from the latest standings. The board may
 * still be showing an earlier throw than the one the server waits for, so the seat rolling on the
 * board is tracked apart from the seat whose turn it is, and the guess UI is told whenever the two
 * part or meet again. BuildBar must run before the other methods that touch the bar's nodes.
 */
#include "panel/classic_hud.h"

#include "account/ludo_account_ui.h"
#include "guess/ludo_guess_ui.h"
#include "look/points_text.h"
#include "look/riziviraz.h"
#include "match/ludo_match.h"

namespace ludo {
namespace {

/// How many times as wide as the others the chip with an open guess is.
constexpr float GuessedWeight = 1.95f;

}  // namespace

void ClassicHud::AppendFeed(int seat, std::string_view line) {
    if (IsSeat(seat) && !line.empty()) feed[seat]->SetText(line);
}

void ClassicHud::BuildBar() {
    // Yellow has a pilot picture of its own. Other values are clamped to a seat, so a `mySeat` of
    // -1 shows the picture of seat 0.
    const int picture =
        setup.mySeat == Seat::Yellow ? Riziviraz::YellowPilotIcon : Clamp(setup.mySeat, 0, SeatCount - 1);
    pilot = Kit::Icon(*this, "飞行员", {}, Riziviraz::Icon(picture));
    Kit::OnSilentTap(*pilot, LudoAccountUI::OpenMineNow);
    balance = Kit::Text(*this, "积分", {},
                        {.size = 36, .bold = true, .color = BalanceInk, .align = Align::MiddleLeft, .shrinkTo = 14});

    standRoot = Kit::Node(*this, "名次条");
    for (int slot = 0; slot < SeatCount; ++slot) {
        // Nodes are named by their place in the bar, but `chips` and `feed` are indexed by seat.
        const int seat = ChipOrder[slot];
        chips[seat] = SeatChip{*standRoot, fmt::format("位{}", slot), Riziviraz::Icon(seat), ClassicChipLayout};
        feed[seat] = Kit::Text(chips[seat].Plate(), "", Place::Fill(), {.size = 20});
        feed[seat]->SetVisible(false);
    }
}

void ClassicHud::FitBar(const LudoSideFit& fit, float barHeight) {
    const float pilotLeft = fit.safeLeft + 22;
    const float balanceLeft = pilotLeft + 1.48f * barHeight;
    Put(*pilot, Place::At(pilotLeft, 0, 1.21f * barHeight, 1.21f * barHeight));
    Put(*balance, Place::At(balanceLeft, 0, 0.28f * fit.canvasW - balanceLeft, barHeight));
    // On a canvas 1000 wide with no safe margin, the chips start at 308 and are 598 wide, which
    // leaves 94 free on the right. The balance ends at 280, short of them.
    Put(*standRoot, Place::At(0.308f * fit.canvasW, 0, (1 - 0.094f - 0.308f) * fit.canvasW - fit.safeRight, barHeight));
}

// Prefers the seat whose throw the board is showing. Without a board or a current throw it falls
// back to the standings' turn, clamped so that it can serve as an index.
int ClassicHud::Roller() const {
    const LudoMatch* board = LudoMatch::FirstActive();
    return (board ? board->RollingNow() : std::nullopt).value_or(Clamp(standings.turn, 0, SeatCount - 1));
}

void ClassicHud::PaintStandings(const Standings& room) {
    standings = room;
    TellRoller();
}

void ClassicHud::TellRoller() {
    if (!standings.running) return;
    const int turn = Clamp(standings.turn, 0, SeatCount - 1);
    const int roller = Roller();
    // -1 means that board and server agree. With turn 2 and seat 1 still rolling this holds 1;
    // once the board reaches seat 2, PaintChips works out -1, sees the difference and calls
    // TellRoller again.
    paintedRoller = roller == turn ? -1 : roller;
    Guess().ShowRoller(turn);
    Guess().HoldGuess(roller != turn);
}

void ClassicHud::PaintChips() {
    std::optional<int> focus;
    if (standings.running) {
        const int turn = Clamp(standings.turn, 0, SeatCount - 1);
        const int roller = Roller();
        if ((roller == turn ? -1 : roller) != paintedRoller) TellRoller();
        focus = LudoGuessUI::TargetOf(roller);
    }

    std::array<ChipContent, SeatCount> contents;
    std::optional<int> wide;
    for (const int seat : ChipOrder) {
        // After a game with a stake the chips show each seat's signed net result; otherwise they
        // show the score.
        const bool settled = !standings.running && standings.stake > 0;
        contents[seat] =
            ChipOf(seat, settled ? Signed(standings.net[seat]) : std::to_string(standings.score[seat]), focus);
        if (contents[seat].guessedFace) wide = seat;
    }

    const Vec2 bar = standRoot->Size();
    const Vec2 inset = bar * Vec2{0.012f, 0.12f};
    // Widths are shares of the bar. With four seats and one open guess the total is 3 + 1.95 =
    // 4.95, so the wide chip takes about 0.394 and each other 0.202. With no guess, `seat == wide`
    // is false throughout and the shares are equal.
    const float total = wide ? SeatCount - 1 + GuessedWeight : SeatCount;
    float left = 0;
    for (const int seat : ChipOrder) {
        const float right = left + (seat == wide ? GuessedWeight : 1) / total;
        const Place place = Place::Box(left, 0, right, 1).Inset(inset.x, inset.y, inset.x, inset.y);
        chips[seat].Show(contents[seat], place, bar.y, Guess().Winning(seat));
        left = right;
    }
}

}  // namespace ludo
