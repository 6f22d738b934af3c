#pragma once

#include <array>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "server/store/ledger.h"

namespace ludo::server {

/// One player's week in one game, or in both. Points are counted in sixths.
struct LeagueScore {
    struct Round {
        int match = 0;
        /// 0 for a forfeit.
        int place = 0;
        int units = 0;
        /// Among the best five.
        bool counted = false;
    };

    std::vector<Round> rounds;
    /// The rounds that were not forfeited.
    int played = 0;
    int units = 0;
    /// Equal points share a rank. 0 is none yet.
    int rank = 0;
};

struct LeagueRecord {
    const LeagueScore& In(GameKind kind) const { return games[static_cast<int>(kind)]; }
    std::vector<std::string_view> Honours() const;

    std::array<LeagueScore, 2> games;
    /// Ranked once five games of each kind are finished.
    LeagueScore dual;
};

/// The week's records, by account.
std::map<int, LeagueRecord> TallyLeague(std::span<const Ledger::LeagueResult> results);

}  // namespace ludo::server
