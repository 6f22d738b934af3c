/*
 * Turns piece positions into a ranking, and a place in that ranking into a share of the stakes.
 * Progress puts the zones on one scale, which lets pieces on track, runway and home be added up.
 */
#include "server/game/standings.h"

#include <algorithm>
#include <tuple>

#include "match/rules/ludo_rules.h"

namespace ludo::server {

int Progress(const PlaneState& piece, int runwayLength) {
    // One cell for leaving the hangar, then the lap. Home lies one past the last runway cell, so
    // arriving there still gains a cell.
    constexpr int ToGate = 1 + LudoRules::Lap;
    switch (piece.zone) {
        case Zone::Track: return 1 + piece.steps;
        case Zone::Runway: return ToGate + 1 + piece.cell;
        case Zone::Home: return ToGate + 1 + runwayLength;
        case Zone::Hangar: break;
    }
    return 0;
}

PerSeat<Standing> Standings(const Planes& pieces, int runwayLength, const PerSeat<bool>& forfeited) {
    PerSeat<Standing> standings;
    for (int piece = 0; piece < PieceCount; ++piece) {
        standings[SeatOf(piece)].home += pieces[piece].zone == Zone::Home;
        standings[SeatOf(piece)].score += Progress(pieces[piece], runwayLength);
    }

    PerSeat<int> order = {0, 1, 2, 3};
    std::ranges::sort(order, {}, [&](int seat) {
        // False sorts before true, which puts forfeits last. The seat number breaks remaining
        // ties, so no two seats share a rank.
        return std::tuple(forfeited[seat], -standings[seat].home, -standings[seat].score, seat);
    });
    for (int i = 0; i < SeatCount; ++i) standings[order[i]].rank = i + 1;
    return standings;
}

int Prize(int place, int stake) {
    constexpr PerSeat<int> Percent = {50, 30, 15, 0};
    // Place must be 1 to 4. Integer division rounds down: a stake of 3 makes a pot of 12 and
    // prizes of 6, 3, 1 and 0, and the remaining 2 go to the rake.
    return SeatCount * stake * Percent[place - 1] / 100;
}

int Rake(int stake) {
    int rake = SeatCount * stake;
    for (int place = 1; place <= SeatCount; ++place) rake -= Prize(place, stake);
    return rake;
}

}  // namespace ludo::server
