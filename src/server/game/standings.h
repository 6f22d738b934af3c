#pragma once

#include <array>

#include "match/rules/plane_state.h"

namespace ludo::server {

template <class T>
using PerSeat = std::array<T, SeatCount>;

/// Cells from the hangar to where the piece stands.
int Progress(const PlaneState& piece, int runwayLength);

struct Standing {
    int home = 0;
    /// The progress of all four pieces.
    int score = 0;
    /// 1..4.
    int rank = 0;
};

/// Ranks by pieces home, then score, then seat. Those who forfeited come last.
PerSeat<Standing> Standings(const Planes& pieces, int runwayLength, const PerSeat<bool>& forfeited);

/// A place's share of the pot of four stakes. What the four places leave is the rake.
int Prize(int place, int stake);
int Rake(int stake);

}  // namespace ludo::server
