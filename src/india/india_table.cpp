/*
 * Sets up the match as the board sees it and answers what drawing and the status line need: names,
 * chip numbers, the winner and the pieces on offer. The answers are worked out afresh from the
 * shared fields, so they follow whatever play last changed.
 */
#include "india/india_table.h"

#include "session/current_room.h"

namespace ludo {
namespace {

constexpr int HomeProgress = 60;

}  // namespace

IndiaTable::IndiaTable(const IndiaSetup& setup)
    : mine(IsSeat(setup.seat) ? setup.seat : Seat::Red),
      league(setup.roomId >= CurrentRoom::CupBase),
      companion(setup.companion),
      seatWho(setup.seatWho) {
    // Without a server match the board plays the other seats. The line after this has to come
    // last, as it clears the viewer's own mark.
    if (!setup.OnServer()) companion.fill(true);
    companion[mine] = false;
}

std::string IndiaTable::Who(int who) const {
    if (who == mine) return "你";
    const std::string word{SeatWords[who]};
    if (companion[who]) return "机器人" + word;
    return seatWho[who].empty() ? word : seatWho[who];
}

std::array<int, SeatCount> IndiaTable::Progress() const {
    std::array<int, SeatCount> sums{};
    for (int piece = 0; piece < PieceCount; ++piece) {
        const IndiaPiece& at = pieces[piece];
        // A piece in lane cell 2 counts 50 + 2 = 52; one reset to the hangar counts 0.
        sums[SeatOf(piece)] += at.zone == IndiaZone::Home   ? HomeProgress
                               : at.zone == IndiaZone::Lane ? IndiaRules::Loop + at.cell
                                                            : at.steps;
    }
    return sums;
}

std::optional<int> IndiaTable::Winner() const {
    for (int each = 0; each < SeatCount; ++each) {
        if (IndiaRules::HasWon(pieces, each)) return each;
    }
    return std::nullopt;
}

PieceSet IndiaTable::Choices() const {
    PieceSet choices;
    if (won || Busy()) return choices;
    for (const IndiaMove& move : pending) choices[move.piece] = true;
    return choices;
}

PieceSet IndiaTable::Offered() const {
    PieceSet offered = Choices();
    if (won || Busy()) return offered;
    for (const IndiaMove& move : awaited) offered[move.piece] = true;
    return offered;
}

}  // namespace ludo
