#pragma once

#include <optional>
#include <string>
#include <vector>

#include "india/india_placement.h"
#include "india/india_setup.h"
#include "india/rules/india_arms.h"

namespace ludo {

/// A shot for which the viewer has yet to choose the target.
struct ShotChoice {
    IndiaMove move;
    std::vector<int> targets;
    /// What happens when they take too long.
    int autoTarget = -1;
};

/// An India match as its board knows it. `IndiaPlay` changes it; all that is drawn follows it.
struct IndiaTable {
    explicit IndiaTable(const IndiaSetup& setup);

    /// What the seat is called in the status line.
    std::string Who(int who) const;
    /// The number on each seat's chip: 60 for each piece at home.
    std::array<int, SeatCount> Progress() const;
    std::optional<int> Winner() const;

    bool Busy() const { return rolling || walking; }
    /// The seat to move has nothing left to do but to throw.
    bool AwaitsThrow() const { return !won && !Busy() && !diceShown && pending.empty() && !shotWait; }
    bool ViewerMayThrow() const { return AwaitsThrow() && seat == mine && !autoPlay; }
    /// The pieces that the throw lets the viewer, or a seat that the board plays, choose from.
    PieceSet Choices() const;
    /// Those of `Choices`, and those of the seat that the server plays while it chooses: their docks pulse.
    PieceSet Offered() const;

    // Who plays

    int mine;
    bool league;
    std::array<bool, SeatCount> companion;
    std::array<std::string, SeatCount> seatWho;
    /// The board acts for the viewer.
    bool autoPlay = false;

    // The match

    IndiaPosition pieces = IndiaRules::NewMatch();
    IndiaArms arms;
    /// The viewer's unspent cards.
    std::vector<SkillCard> minePack;
    bool won = false;

    // The turn

    int seat = IndiaRules::FirstSeat;
    /// The moves that the throw offers.
    std::vector<IndiaMove> pending;
    /// Those among which another seat chooses on the server.
    std::vector<IndiaMove> awaited;
    std::optional<ShotChoice> shotWait;
    bool rolling = false;
    bool walking = false;
    /// The viewer's throw has been shown, and the server has yet to say what follows from it.
    bool diceShown = false;
};

}  // namespace ludo
