#pragma once

#include "match/rules/plane_state.h"

namespace ludo {

enum class TurnPhase {
    Roll,  ///< Waiting for a throw.
    Pick,  ///< The face is known, and the seat must pick a plane.
    Anim,  ///< A throw or a move is being played.
    Over,  ///< The match is won.
};

/// The match as the classic board shows it, which may be a few steps behind the server.
struct BoardState {
    enum class Verb { Throw, Move };

    Planes planes{};
    TurnPhase phase = TurnPhase::Roll;
    /// What is being played while the phase is `Anim`.
    Verb playingVerb = Verb::Throw;
    /// The seat whose throw or move is shown, and its face.
    int seat = 0;
    int dice = 0;
    /// The first face of each seat's latest run of throws; 0 before its first throw.
    std::array<int, SeatCount> firstFace{};
};

}  // namespace ludo
