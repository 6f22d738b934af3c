#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/local_server.h"

namespace ludo {

/// All that the real server told yellow during a staked match with bets and cards, step by step.
struct RecordedMatch {
    struct Step {
        std::string snapshot;
        /// The reply to the throw or pick that led to it, and the match channel's message of that.
        std::string reply, message;
        std::string bets, cards;
    };

    /// Has four scripted players play it, on a manual clock.
    RecordedMatch(server::LocalServer& server, std::string_view kind);

    std::string viewer;
    std::vector<Step> steps;
};

}  // namespace ludo
