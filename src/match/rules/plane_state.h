#pragma once

#include <array>
#include <string>
#include <vector>

#include "match/rules/seat.h"

/// The records of a classic match. Those that come from the network are checked with `LudoRules::IsValid`.
namespace ludo {

enum class Zone : int { Hangar, Track, Runway, Home };

struct PlaneState {
    Zone zone = Zone::Hangar;
    /// 0..51 on the track, 0..5 on the runway, else 0.
    int cell = 0;
    /// Track cells travelled since take-off.
    int steps = 0;
    /// See `LudoRules::ShownHp`.
    int hp = 0;

    bool operator==(const PlaneState&) const = default;

    void ReadJson(auto& json) {
        json.Field("Zone", zone);
        json.Field("Cell", cell);
        json.Field("Steps", steps);
        json.Field("Hp", hp);
    }
};

/// Plane p belongs to seat p / 4.
using Planes = std::array<PlaneState, PieceCount>;

struct LudoMove {
    int plane = 0;
    /// Where the plane ends.
    Zone zone = Zone::Hangar;
    int cell = 0;
    int steps = 0;
    /// Includes a colour jump.
    bool jump = false;
    /// Includes the sea crossing.
    bool fly = false;
    int dice = 0;
    /// Cells bounced back from home.
    int rebound = 0;
    /// The track cell where the counted face ended, before any jump or crossing.
    int land = 0;
    /// The plane shot at, or -1.
    int shot = -1;

    bool operator==(const LudoMove&) const = default;

    void ReadJson(auto& json) {
        json.Field("Plane", plane);
        json.Field("Zone", zone);
        json.Field("Cell", cell);
        json.Field("Steps", steps);
        json.Field("Jump", jump);
        json.Field("Fly", fly);
        json.Field("Dice", dice);
        json.Field("Rebound", rebound);
        json.Field("Land", land);
        json.Field("Shot", shot);
    }
};

/// The last move of a room snapshot.
struct MoveCue {
    /// The step that this move made.
    int step = 0;
    LudoMove move;
    /// The planes sent to the hangar, by landing, flight, shot or counter.
    std::vector<int> captured;
    /// The names of the cards that acted, joined by `Skill::Separator`.
    std::string used;

    void ReadJson(auto& json) {
        json.Field("step", step);
        json.Field("move", move);
        json.Field("captured", captured);
        json.Field("used", used);
    }
};

}  // namespace ludo
