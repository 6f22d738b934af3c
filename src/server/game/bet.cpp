/*
 * Decides what a bet may pick, what it pays, and how first throws settle it. `After` takes one
 * throw at a time and returns a changed copy.
 */
#include "server/game/bet.h"

#include <algorithm>
#include <numeric>

#include "match/rules/ludo_rules.h"

namespace ludo::server {

int Bet::TargetOf(int turn) {
    // The classic order, also on the India board.
    return LudoRules::PrevSeat(turn);
}

bool Bet::IsPick(Kind kind, int pick) {
    switch (kind) {
        case Kind::Face: return IsFace(pick);
        case Kind::Parity: return pick == Odd || pick == Even;
        case Kind::Sum: break;
    }
    return pick >= LowestSum && pick <= HighestSum;
}

int Bet::SumOdds(int sum) {
    // Of the 216 ways in which three dice fall, 180 are paid for.
    constexpr int PaidWays = 180;
    // Indexed from sum 3. A 4 falls in 3 ways and pays 180 / 3 - 1 = 59 to 1; a 10 falls in 27,
    // and 180 / 27 is cut to 6, so it pays 5 to 1.
    constexpr std::array Ways = {1, 3, 6, 10, 15, 21, 25, 27, 27, 25, 21, 15, 10, 6, 3, 1};
    return PaidWays / Ways[sum - LowestSum] - 1;
}

int Bet::Winnings() const {
    return stake * (kind == Kind::Face ? FaceOdds : kind == Kind::Sum ? SumOdds(pick) : 1);
}

int Bet::Result() const {
    return status == Status::Won || status == Status::Lost ? std::reduce(faces.begin(), faces.end()) : 0;
}

Bet Bet::After(int thrower, int face) const {
    Bet next = *this;
    const bool counts = kind == Kind::Sum ? thrower != seat && faces[thrower] == 0 : thrower == targetSeat;
    if (status != Status::Open || !counts) return next;

    next.faces[thrower] = face;
    // The bettor's own face stays 0, so more than one 0 means that another seat has yet to throw.
    if (kind == Kind::Sum && std::ranges::count(next.faces, 0) > 1) return next;

    const int total = std::reduce(next.faces.begin(), next.faces.end());
    const bool won = pick == (kind != Kind::Parity ? total : total % 2 == 1 ? Odd : Even);
    next.status = won ? Status::Won : Status::Lost;
    // A stake of 10 won on a face pays out 10 + 4 * 10 = 50.
    next.payout = won ? stake + Winnings() : 0;
    return next;
}

}  // namespace ludo::server
