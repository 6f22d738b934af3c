#pragma once

#include <optional>

#include "india/rules/india_arms.h"

/// What must have happened between two snapshots of an India match.
namespace ludo {

struct InferredMove {
    IndiaMove move;
    /// The pieces that it landed on.
    std::vector<int> captured;
    /// The piece that was shot at or healed afterwards, or -1.
    int shot = -1;
};

/// The first legal move, with or without a deadly shot, that leads from `before` to `after`. Cards and extra moves are
/// not modelled. `arms` holds the hit points before it and `hpAfter` the server's, which tell of any other shot.
std::optional<InferredMove> TryInfer(const IndiaPosition& before, const IndiaArms& arms, const IndiaPosition& after,
                                     const HpColumn& hpAfter);

/// Whom the server's gun takes when nobody chose: the weakest in range, else a friend ahead of `from`, else -1.
int UnaimedShot(const IndiaPosition& position, const IndiaArms& arms, int mover, const IndiaPiece& from);

}  // namespace ludo
