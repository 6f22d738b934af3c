#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/json.h"
#include "match/rules/plane_state.h"
#include "match/rules/skill_card.h"

namespace ludo {

/// The `playPhase` while the server waits for a pick. Any other means that it waits for a throw.
inline constexpr std::string_view PickPhase = "待选棋";

/// The part of a room's snapshot that says how its match stands, as received: nothing in it has been checked.
struct MatchSnapshot {
    /// The seat that the server waits for.
    int turn = 0;
    std::string playPhase;
    /// The current face, 1..6 when there is one.
    int dice = 0;
    std::vector<PlaneState> planes;
    /// Rises with every throw and every move.
    int step = 0;
    /// The seat, face and step of the last throw.
    int rollSeat = -1;
    int rollDice = 0;
    int rollStep = 0;
    std::optional<MoveCue> lastMove;

    bool WaitsForPick() const { return playPhase == PickPhase; }

    void ReadJson(JsonReader& json) {
        JSON_FIELDS(json, turn, playPhase, dice, planes, step, rollSeat, rollDice, rollStep, lastMove);
    }
};

/// What both boards read of a room besides: which match that is, and whether it still runs.
struct RoomSnapshot : MatchSnapshot {
    std::string status;
    /// The running or last match; 0 before the first.
    int matchId = 0;
    /// Points a match; 0 or less is practice.
    int stake = 0;
    /// The asking player's skill cards. When absent, they are what they were.
    std::optional<std::vector<SkillCard>> pack;

    bool Running() const { return status == "进行中"; }
    bool Ended() const { return status == "已结束"; }

    void ReadJson(JsonReader& json) {
        MatchSnapshot::ReadJson(json);
        JSON_FIELDS(json, status, matchId, stake, pack);
    }
};

}  // namespace ludo
