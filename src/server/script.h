#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "match/rules/plane_state.h"

namespace ludo::server {

/// A position to play on from, on either board. What it does not name stays as it is:
///
///     server.SetOpening({.pieces = {{0, {Zone::Track, 20, 5, 10}}}, .cards = {{Seat::Yellow, "再跳", 0}}});
struct Opening {
    struct Card {
        int seat = 0;
        std::string name;
        /// The piece 0..15 that it is bound to, or -1.
        int piece = -1;
    };

    /// By piece number. On the India board `Zone::Runway` is the lane.
    std::map<int, PlaneState> pieces;
    /// Added to the seats' packs.
    std::vector<Card> cards;
    /// The seat to throw. A new match begins with yellow on the classic board and red on the India board.
    std::optional<int> turn;
};

}  // namespace ludo::server
