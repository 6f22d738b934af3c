/*
 * Fills the league records from the server's JSON and turns units into text for the panel. A reply
 * becomes a record only if it succeeded, parsed and names a phase.
 */
#include "lobby/league_records.h"

#include <fmt/format.h>

#include "engine/net/json.h"

namespace ludo {

void CupRound::ReadJson(JsonReader& json) {
    json.Field("ID", id);
    json.Field("Units", units);
}

void CupScore::ReadJson(JsonReader& json) {
    json.Field("Used", used);
    json.Field("Units", units);
    json.Field("Rank", rank);
    json.Field("Rounds", rounds);
}

void CupTicket::ReadJson(JsonReader& json) {
    json.Field("ID", id);
    json.Field("Group", group);
    json.Field("Deadline", deadline);
    json.Field("Accepted", accepted);
}

void CupInfo::ReadJson(JsonReader& json) {
    json.Field("Week", week);
    json.Field("Title", title);
    json.Field("Season", season);
    json.Field("Phase", phase);
    json.Field("Now", now);
    json.Field("Logged", logged);
    json.Field("Joined", joined);
    json.Field("Alias", alias);
    json.Field("Queue", queue);
    json.Field("Match", match);
    json.Field("Room", room);
    json.Field("Game", game);
    json.Field("Rewards", rewards);
    JSON_FIELDS(json, ludo, india, dual);
}

std::optional<CupInfo> CupInfo::From(const Reply& reply) {
    std::optional<CupInfo> info = reply.ok ? ParseJson<CupInfo>(reply.body) : std::nullopt;
    // A body can parse and still be something else; an empty phase gives that away.
    return info && !info->phase.empty() ? info : std::nullopt;
}

std::string CupPoints(int units) {
    std::string text = fmt::format("{:.2f}", units / 6.0);
    // The zeros go first and the point after them: 9 units make "1.50" and then "1.5". The point
    // ends the search, so the zero of "10.00" survives.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

}  // namespace ludo
