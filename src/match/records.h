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

}  // namespace ludo
