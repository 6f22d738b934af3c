/*
 * Rebuilds the open face guess of each seat from every list it is given, and picks out the wins
 * whose ids it has not met in earlier lists.
 */
#include "guess/bet_ledger.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace ludo {
namespace {

/// Only the newest bets can be news.
constexpr std::size_t NewsDepth = 8;

}  // namespace

std::vector<GuessBet> BetLedger::Take(std::span<const GuessBet> recent) {
    openPick = {};
    // Runs from oldest to newest, so that of two open guesses on one seat the newer stays.
    for (const GuessBet& bet : recent | std::views::reverse) {
        if (bet.status == GuessStatus::Open && bet.kind == GuessKind::Face) RememberFace(bet.targetSeat, bet.pick);
    }

    const bool primed = std::exchange(historyPrimed, true);
    std::vector<GuessBet> news;
    for (const GuessBet& bet : recent.first(std::min(recent.size(), NewsDepth))) {
        if (bet.status != GuessStatus::Won || bet.id <= 0) continue;
        // The insert comes before the test of primed, so wins in the first list are remembered
        // though not returned.
        if (celebrated.insert(bet.id).second && primed) news.push_back(bet);
    }
    return news;
}

void BetLedger::RememberFace(int seat, int face) {
    if (IsSeat(seat) && IsFace(face)) openPick[seat] = face;
}

}  // namespace ludo
