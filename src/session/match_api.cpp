/*
 * Builds the paths under one match and posts the player's moves there, naming `SignIn::userId` in
 * the form and sending the current token by `Api::Post`'s default.
 */
#include "session/match_api.h"

#include <fmt/format.h>

namespace ludo::MatchApi {

std::string Path(int matchId, std::string_view action) {
    return fmt::format("/api/matches/{}{}", matchId, action);
}

TaskOf<Reply> Roll(int matchId) {
    return Api::Post(Path(matchId, "/roll"), {{"player", SignIn::userId}});
}

TaskOf<Reply> Pick(int matchId, int plane, int shot) {
    return Api::Post(Path(matchId, "/pick"), {{"player", SignIn::userId}, {"plane", plane}, {"shot", shot}});
}

}  // namespace ludo::MatchApi
