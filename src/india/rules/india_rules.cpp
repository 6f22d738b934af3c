/*
 * Holds the plain race as functions without state: the position is passed in, and Apply alone
 * changes it. LegalMoves asks TryMove about each of a seat's pieces, Consider puts the rule on
 * sixes before that, and Choose ranks moves with ScoreMove. After Apply, its captures can feed
 * RollAgain, and HasWon tells whether the seat is done.
 */
#include "india/rules/india_rules.h"

#include <algorithm>

namespace ludo::IndiaRules {
namespace {

constexpr int StarOffset = 8;
constexpr int SixesAllowed = 2;

namespace Score {
constexpr int Home = 900;
// Outweighs all other terms of a legal move together, so the bot does not pass up a win.
constexpr int Win = 100'000;
constexpr int Leave = 220;
constexpr int PerStep = 4;
constexpr int Capture = 500;
constexpr int PerVictim = 40;
constexpr int Exposed = -60;
/// One point less for every so many steps travelled, so that stragglers go first.
constexpr int StepsPerPenalty = 6;
}  // namespace Score

bool Stands(const IndiaPiece& piece, int cell) {
    // Lane cells are numbered from 0 as well, so the zone has to match too.
    return piece.zone == IndiaZone::Track && piece.cell == cell;
}

int CountHome(const IndiaPosition& position, int seat) {
    return static_cast<int>(
        std::ranges::count_if(PiecesOf(seat), [&](int i) { return position[i].zone == IndiaZone::Home; }));
}

std::vector<int> EnemiesOn(const IndiaPosition& position, int seat, int cell) {
    std::vector<int> enemies;
    for (int i = 0; i < PieceCount; ++i) {
        if (SeatOf(i) != seat && Stands(position[i], cell)) enemies.push_back(i);
    }
    return enemies;
}

/// `count` cells past the gate: 1 is the lane's first cell, 6 the centre.
std::optional<IndiaPiece> IntoLane(int steps, int count) {
    // Home needs the exact count: 5 is the last lane cell, 6 is home, and 7 is no move.
    if (count <= LaneLength) return IndiaPiece{IndiaZone::Lane, count - 1, steps};
    if (count == LaneLength + 1) return IndiaPiece{IndiaZone::Home, 0, steps};
    return std::nullopt;
}

}  // namespace

bool Safe(int cell) {
    // With the four starts this gives cells 0, 8, 13, 21, 26, 34, 39 and 47.
    return std::ranges::any_of(Start, [&](int start) { return cell == start || cell == CellAhead(start, StarOffset); });
}

bool IsValid(const IndiaPiece& piece) {
    constexpr int MostSteps = 2 * TrackLength;
    const int cells = piece.zone == IndiaZone::Lane ? LaneLength : TrackLength;
    // The zone is tested too, because an enum made from a number can hold a value outside its
    // names.
    return piece.zone >= IndiaZone::Hangar && piece.zone <= IndiaZone::Home && piece.cell >= 0 && piece.cell < cells &&
           piece.steps >= 0 && piece.steps <= MostSteps;
}

bool IsValid(const IndiaMove& move) {
    return IsPiece(move.piece) && IsValid(move.End()) && IsFace(move.dice);
}

bool Wall(const IndiaPosition& position, int seat, int cell) {
    std::array<int, SeatCount> standing{};
    for (int i = 0; i < PieceCount; ++i) {
        // Counted per seat: single pieces of two different enemies on one cell do not make a wall.
        if (SeatOf(i) != seat && Stands(position[i], cell) && ++standing[SeatOf(i)] >= 2) return true;
    }
    return false;
}

bool TrackClear(const IndiaPosition& position, int seat, int from, int count) {
    for (int i = 1; i <= count; ++i) {
        if (Wall(position, seat, CellAhead(from, i))) return false;
    }
    return true;
}

std::optional<IndiaPiece> TryMove(const IndiaPosition& position, const IndiaPiece& piece, int seat, int dice) {
    if (piece.zone == IndiaZone::Home) return std::nullopt;
    // Cells count from 0 and IntoLane from 1: cell 2 with a 3 gives 2 + 1 + 3 = 6, which is home.
    if (piece.zone == IndiaZone::Lane) return IntoLane(piece.steps, piece.cell + 1 + dice);
    if (piece.zone == IndiaZone::Hangar) {
        if (dice != 6 || Wall(position, seat, Start[seat])) return std::nullopt;
        return IndiaPiece{IndiaZone::Track, Start[seat], 0};
    }

    const int toGate = CellsBetween(piece.cell, Gate(seat));
    // Seat 1 starts on cell 0 and has its gate at 50. On cell 48 after 48 steps, a 5 uses 2 to the
    // gate and 3 in the lane, ending on lane cell 2; a 2 stops on the gate, still on the loop. The
    // test on steps keeps a piece that has not come round from turning in.
    const bool turnsIn = toGate < dice && piece.steps + toGate >= Loop;
    // Only the loop part of the way is searched for walls, its last cell included.
    if (!TrackClear(position, seat, piece.cell, turnsIn ? toGate : dice)) return std::nullopt;
    if (turnsIn) return IntoLane(piece.steps + toGate, dice - toGate);
    return IndiaPiece{IndiaZone::Track, CellAhead(piece.cell, dice), piece.steps + dice};
}

std::vector<IndiaMove> LegalMoves(const IndiaPosition& position, int seat, int dice) {
    std::vector<IndiaMove> moves;
    if (!IsFace(dice) || !IsSeat(seat)) return moves;
    for (const int piece : PiecesOf(seat)) {
        if (const auto end = TryMove(position, position[piece], seat, dice)) {
            moves.push_back({piece, end->zone, end->cell, end->steps, dice});
        }
    }
    return moves;
}

IndiaRoll Consider(const IndiaPosition& position, int seat, int dice, int sixes) {
    if (dice == 6 && sixes >= SixesAllowed) return {.cancel = true};
    return {.moves = LegalMoves(position, seat, dice)};
}

IndiaMove Only(std::span<const IndiaMove> moves, int piece) {
    const auto found = std::ranges::find(moves, piece, &IndiaMove::piece);
    return found == moves.end() ? IndiaMove{} : *found;
}

bool Find(std::span<const IndiaMove> moves, int piece) {
    return Only(moves, piece).piece >= 0;
}

std::vector<int> Apply(IndiaPosition& position, int seat, const IndiaMove& move) {
    if (!IsPiece(move.piece) || SeatOf(move.piece) != seat) return {};
    // The move is carried out without asking whether it is legal, so the caller must pass one that
    // is.
    position[move.piece] = move.End();
    if (move.zone != IndiaZone::Track || Safe(move.cell)) return {};

    // Lane, home and safe cells have returned by now. Captured pieces lose only their place here;
    // hit points and cards are left to the caller.
    std::vector<int> captured = EnemiesOn(position, seat, move.cell);
    for (const int piece : captured) position[piece] = {};
    return captured;
}

bool RollAgain(int dice, bool captured) {
    return dice == 6 || captured;
}

bool HasWon(const IndiaPosition& position, int seat) {
    return IsSeat(seat) && CountHome(position, seat) == PiecesPerSeat;
}

bool EnemyCanReach(const IndiaPosition& position, int seat, int cell) {
    for (int i = 0; i < PieceCount; ++i) {
        if (SeatOf(i) != seat && position[i].zone == IndiaZone::Track && InGunRange(position[i].cell, cell))
            return true;
    }
    return false;
}

int ScoreMove(const IndiaPosition& position, int seat, const IndiaMove& move) {
    if (!IsPiece(move.piece)) return 0;
    const IndiaPiece& from = position[move.piece];

    // Moves within the lane keep their steps and gain nothing here. Going from 20 to 24 steps
    // gives 4 * 4 - 20 / 6 = 13, and one victim on an unsafe cell makes it 553.
    int score = Score::PerStep * std::max(move.steps - from.steps, 0) - from.steps / Score::StepsPerPenalty;
    if (move.zone == IndiaZone::Home) {
        // The position is still the one before the move, so three at home means that this piece is
        // the last.
        score += Score::Home + (CountHome(position, seat) == PiecesPerSeat - 1 ? Score::Win : 0);
    }
    if (from.zone == IndiaZone::Hangar) score += Score::Leave;
    if (move.zone == IndiaZone::Track && !Safe(move.cell)) {
        if (const int victims = static_cast<int>(EnemiesOn(position, seat, move.cell).size())) {
            score += Score::Capture + Score::PerVictim * victims;
        } else if (EnemyCanReach(position, seat, move.cell)) {
            score += Score::Exposed;
        }
    }
    return score;
}

IndiaMove Choose(const IndiaPosition& position, int seat, std::span<const IndiaMove> moves) {
    if (moves.empty()) return {};
    return std::ranges::max(moves, {}, [&](const IndiaMove& move) { return ScoreMove(position, seat, move); });
}

}  // namespace ludo::IndiaRules
