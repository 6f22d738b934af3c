#pragma once

#include <string>
#include <string_view>

#include "session/api.h"

/// The requests about one match that both boards and the guess panel share.
namespace ludo::MatchApi {

/// `action` is empty for the match itself, else such as "/guess".
std::string Path(int matchId, std::string_view action = {});

TaskOf<Reply> Roll(int matchId);
/// `plane` is the piece 0..15. A `shot` of -1 names no target.
TaskOf<Reply> Pick(int matchId, int plane, int shot);

}  // namespace ludo::MatchApi
