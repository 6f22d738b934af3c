/*
 * Checks the numbers in a server act before the board uses them as indexes.
 */
#include "match/steps/server_act.h"

#include <algorithm>

#include "match/rules/ludo_rules.h"

namespace ludo {

bool IsValid(const ThrowAct& act) {
    const auto ownMove = [&](const LudoMove& move) {
        return LudoRules::IsValid(move) && SeatOf(move.plane) == act.seat;
    };
    return IsSeat(act.seat) && IsFace(act.face) && IsSeat(act.nextTurn) && std::ranges::all_of(act.moves, ownMove);
}

// A winning move needs no valid `nextTurn`, since EndMove ignores it then; an absent capture list
// or set of planes passes.
bool IsValid(const MoveAct& act) {
    return LudoRules::IsValid(act.move) && (act.won || IsSeat(act.nextTurn)) &&
           (!act.captured || std::ranges::all_of(*act.captured, IsPiece)) &&
           (!act.planes || LudoRules::ToPlanes(*act.planes));
}

}  // namespace ludo
