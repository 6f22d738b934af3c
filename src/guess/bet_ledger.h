#pragma once

#include <array>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "guess/records.h"
#include "match/rules/seat.h"

namespace ludo {

/// What the viewer's bets in one match come to: the face guesses that are open, and which wins are news.
class BetLedger {
public:
    /// Takes the server's list, newest first, and gives the wins in it that have not been given before. Those that
    /// stand in the very first list are no news.
    std::vector<GuessBet> Take(std::span<const GuessBet> recent);
    /// A face guess that no list shows yet.
    void RememberFace(int seat, int face);
    std::optional<int> PendingFace(int seat) const { return IsSeat(seat) ? openPick[seat] : std::nullopt; }

private:
    std::array<std::optional<int>, SeatCount> openPick;
    std::set<int> celebrated;
    bool historyPrimed = false;
};

}  // namespace ludo
