/*
 * Turns a move into the hops to animate and into the track cells to bomb. The zones where the
 * plane starts and ends choose the route, and the helpers append to one path in the order of
 * travel. Nothing is checked against the rules: the move's own flags and cells are trusted to fit
 * the start.
 */
#include "match/steps/move_path.h"

#include <algorithm>

#include "match/rules/ludo_rules.h"

namespace ludo {
namespace {

using Kind = Hop::Kind;

constexpr int LastRunwayCell = LudoRules::RunwayLength - 1;

void WalkTrack(std::vector<Hop>& path, int from, int cells) {
    for (int step = 1; step <= cells; ++step) path.push_back({Kind::Step, Zone::Track, CellAhead(from, step)});
}

// The die is walked first, then come the leaps. When a jump is followed by a flight, it lands on
// the seat's sea cell and the flight goes on from there to the final cell.
void FlyTrack(std::vector<Hop>& path, int from, const LudoMove& move) {
    WalkTrack(path, from, move.dice);
    const int seaFrom = LudoRules::SeaFrom[SeatOf(move.plane)];
    if (move.jump) path.push_back({Kind::Jump, Zone::Track, move.fly ? seaFrom : move.cell});
    if (move.fly) path.push_back({Kind::Fly, Zone::Track, move.cell});
}

void WalkRunway(std::vector<Hop>& path, int firstCell, const LudoMove& move) {
    const bool finishes = move.zone == Zone::Home;
    // A plane that finishes or rebounds walks to the end of the runway first. If the last cell
    // were 4, a rebound to 3 would step up to 4, bounce on the centre, then step on 4 and 3.
    const int furthest = finishes || move.rebound > 0 ? LastRunwayCell : move.cell;
    for (int cell = firstCell; cell <= furthest; ++cell) path.push_back({Kind::Step, Zone::Runway, cell});

    if (finishes) {
        path.push_back({Kind::Finish, Zone::Home});
    } else if (move.rebound > 0) {
        path.push_back({Kind::Bounce, Zone::Home});
        for (int cell = LastRunwayCell; cell >= move.cell; --cell) path.push_back({Kind::Step, Zone::Runway, cell});
    }
}

}  // namespace

std::vector<Hop> PathOf(const PlaneState& start, const LudoMove& move) {
    const int seat = SeatOf(move.plane);
    const bool endsOnRunway = move.zone == Zone::Runway || move.zone == Zone::Home;
    std::vector<Hop> path;
    if (start.zone == Zone::Hangar) {
        path.push_back({Kind::TakeOff, Zone::Track, LudoRules::Start[seat]});
    } else if (start.zone == Zone::Track && move.zone == Zone::Track) {
        FlyTrack(path, start.cell, move);
    } else if (start.zone == Zone::Track && endsOnRunway) {
        // The track part ends at the seat's gate, and the runway is then entered at cell 0.
        WalkTrack(path, start.cell, CellsBetween(start.cell, LudoRules::Gate[seat]));
        WalkRunway(path, 0, move);
    } else if (start.zone == Zone::Runway && endsOnRunway) {
        WalkRunway(path, start.cell + 1, move);
    }
    // Pairs of zones with no route, such as a start at home, give an empty path and so no motion.
    return path;
}

std::vector<int> BombedCells(const PlaneState& start, const LudoMove& move) {
    const int seat = SeatOf(move.plane);
    if (start.zone == Zone::Hangar) return {LudoRules::Start[seat]};
    // Only track to track is bombed, besides the take-off cell; a move that starts or ends on the
    // runway bombs nothing.
    if (start.zone != Zone::Track || move.zone != Zone::Track) return {};

    std::vector<int> cells;
    const auto add = [&](int cell) {
        if (std::ranges::count(cells, cell) == 0) cells.push_back(cell);
    };
    // A plain move gives its final cell alone. With both leaps the order is `land`, the sea cell,
    // the final cell, and `add` drops a repeat.
    if (move.jump || move.fly) add(move.land);
    if (move.jump && move.fly) add(LudoRules::SeaFrom[seat]);
    add(move.cell);
    return cells;
}

}  // namespace ludo
