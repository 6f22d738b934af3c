#pragma once

#include "server/clock.h"
#include "server/game/standings.h"

namespace ludo::server {

/// Points staked on first throws that are yet to come.
struct Bet {
    /// Both are stored as their numbers.
    enum class Kind { Face, Parity, Sum };
    enum class Status { Open, Won, Lost, Refunded };

    static constexpr int MinStake = 5;
    static constexpr int MaxStake = 500;
    static constexpr int FaceOdds = 4;
    static constexpr int LowestSum = 3;
    static constexpr int HighestSum = 18;
    /// The picks of a parity bet.
    static constexpr int Odd = 1;
    static constexpr int Even = 2;

    /// Whose throw is bet on while it is `turn`'s turn.
    static int TargetOf(int turn);
    static bool IsPick(Kind kind, int pick);
    static int SumOdds(int sum);

    /// What a win brings besides the stake.
    int Winnings() const;
    /// The face or the sum that came, or 0.
    int Result() const;
    /// The bet after a seat's first throw: settled, when that was the last one it waited for.
    Bet After(int thrower, int face) const;

    int id = 0;
    Time placedAt;
    Kind kind = Kind::Face;
    /// The bettor's seat.
    int seat = 0;
    /// -1 for a sum, which is on the three other seats.
    int targetSeat = -1;
    int pick = 0;
    int stake = 0;

    Status status = Status::Open;
    /// The throws that counted, by seat.
    PerSeat<int> faces{};
    /// What has gone back to the bettor, the stake included.
    int payout = 0;
};

}  // namespace ludo::server
