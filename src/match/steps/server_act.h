#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "match/rules/plane_state.h"

namespace ludo {

/// A throw that the server has made.
struct ThrowAct {
    int seat = 0;
    int face = 0;
    /// The seat to act after a pass.
    int nextTurn = 0;
    /// The throw leaves no move.
    bool passes = false;
    /// The moves to light up, as far as they are known.
    std::vector<LudoMove> moves;
    /// It opens the seat's run of throws.
    bool first = true;
    /// Names the die's flight, so that every client shows the same one.
    int seed = 1;

    bool operator==(const ThrowAct&) const = default;
};

/// A move that the server has made.
struct MoveAct {
    LudoMove move;
    int nextTurn = 0;
    bool won = false;
    /// The planes that it sent to the hangar. Without the list the local rules decide.
    std::optional<std::vector<int>> captured;
    /// The names of the cards that acted.
    std::string used;
    /// The server's planes afterwards.
    std::optional<Planes> planes;

    bool operator==(const MoveAct&) const = default;
};

using ServerAct = std::variant<ThrowAct, MoveAct>;

/// Whether every seat, plane and cell in it is safe to index the board with.
bool IsValid(const ThrowAct& act);
bool IsValid(const MoveAct& act);

}  // namespace ludo
