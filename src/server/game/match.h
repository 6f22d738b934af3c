#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/game/airdrops.h"
#include "server/game/board.h"
#include "server/game/standings.h"
#include "server/game/turn_clock.h"
#include "server/script.h"

namespace ludo::server {

/// The turns of one match on either board, from the first throw to its winner. It knows seats, not people or points.
class Match {
public:
    struct Setup {
        GameKind kind = GameKind::Classic;
        /// No airdrops and no chosen shots.
        bool league = false;
        /// Gives ids that never repeat.
        std::function<int()> newCardId;
    };

    struct LastThrow {
        int seat = -1;
        int dice = 0;
        int step = 0;
    };

    struct Tally {
        int cellsWalked = 0;
        int hits = 0;
        int hitsTaken = 0;
        std::vector<std::string> cardsDrawn;
    };

    Match(Setup matchSetup, const Clock& serverClock, Chance& luck);

    /// Both refuse what is not the seat's to do now.
    ThrowReport Throw(int seat);
    MoveReport Move(int seat, Pick pick);
    /// The server's own pick for the seat to move.
    Pick Choose() const;
    /// Whether the server is to act now for the seat to move: soon for an `unattended` one, else when its time is up.
    bool IsDue(bool unattended) const;
    void RestartClock(int seat);
    void UpdateAirdrops();
    bool LaunchDrop(int cell);

    SkillCard GiveCard(int seat, std::string name);
    /// Refuses another seat's card, and a piece that is full or home.
    void Bind(int seat, int cardId, int piece);
    /// Binds the seat's loose cards where they are of use, as a bot does.
    void BindLooseCards(int seat);

    /// Sets up a position. In mid-match that is a step.
    void Arrange(const Opening& opening, bool asStep);

    GameKind Kind() const { return setup.kind; }
    int Step() const { return step; }
    int Turn() const { return turn; }
    /// The face that waits for a pick, or 0 while a throw is awaited.
    int Dice() const { return dice; }
    int SecondsLeft() const;
    bool HasWinner() const { return overAt.has_value(); }
    /// The winning move has been seen.
    bool IsOver() const { return overAt && clock.Now() >= *overAt; }

    Planes Pieces() const { return board->Pieces(); }
    const SkillPack& Cards() const { return board->Cards(); }
    const LastThrow& Thrown() const { return lastThrow; }
    const std::optional<MoveCue>& LastMove() const { return lastMove; }
    std::span<const Airdrop> Drops() const;
    const Tally& TallyOf(int seat) const { return tallies[seat]; }
    PerSeat<Standing> Rank(const PerSeat<bool>& forfeited) const;

private:
    void RequireTurn(int seat) const;
    void BeginTurn(int seat);
    void CountStep(Millis playTime);
    void Count(const PlaneState& from, const MoveReport& report);
    void OpenChest(int piece);

    Setup setup;
    const Clock& clock;
    Chance& chance;
    std::unique_ptr<Board> board;
    std::optional<Airdrops> airdrops;
    TurnClock turnClock;

    int step = 0;
    int turn = 0;
    int dice = 0;
    bool firstThrow = true;
    std::optional<Time> overAt;
    LastThrow lastThrow;
    std::optional<MoveCue> lastMove;
    PerSeat<Tally> tallies;
};

}  // namespace ludo::server
