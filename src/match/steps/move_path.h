#pragma once

#include <vector>

#include "match/rules/plane_state.h"

namespace ludo {

/// One arc of a plane's way across the board.
struct Hop {
    enum class Kind {
        Step,     ///< To the next cell.
        TakeOff,  ///< From the hangar.
        Jump,     ///< To the next cell of its colour.
        Fly,      ///< Across the sea.
        Bounce,   ///< Onto the centre, from where it comes back.
        Finish,   ///< Onto the centre for good.
    };

    Kind kind = Kind::Step;
    /// Where it lands.
    Zone zone = Zone::Track;
    int cell = 0;

    bool operator==(const Hop&) const = default;
};

/// The hops of a plane that makes `move` from `start`.
std::vector<Hop> PathOf(const PlaneState& start, const LudoMove& move);

/// The track cells on which a missile clears the way for that move, each once, in the order it passes them.
std::vector<int> BombedCells(const PlaneState& start, const LudoMove& move);

}  // namespace ludo
