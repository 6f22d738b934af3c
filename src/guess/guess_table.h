#pragma once

#include <string>
#include <string_view>

#include "session/match_api.h"

namespace ludo {

/// The match that the viewer guesses on.
struct GuessTable {
    /// 0 on a practice board, which has no server behind it.
    int matchId = 0;
    /// A viewer without a seat cannot bet.
    int mySeat = -1;
    /// A room without a stake gives no cards for wins.
    int roomStake = 0;

    bool Online() const { return matchId > 0; }
    std::string Path(std::string_view action) const { return MatchApi::Path(matchId, action); }
};

}  // namespace ludo
