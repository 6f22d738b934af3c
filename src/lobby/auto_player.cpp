/*
 * Decides for auto mode whether a room snapshot calls for action and which plane to move. `Claim`
 * comes first and remembers the state it granted; `ChoosePlane` keeps no state.
 */
#include "lobby/auto_player.h"

#include <fmt/format.h>

#include "match/rules/ludo_rules.h"

namespace ludo {

void AutoPlayer::Toggle() {
    on = !on;
    // Forgetting the stamp lets a state that was claimed before switching off be claimed again.
    Release();
}

bool AutoPlayer::Claim(const RoomDetail& room, int mySeat) {
    if (!on || mySeat < 0 || room.turn != mySeat) return false;
    // The match runs on for a moment after the winning move, so that it is seen.
    if (const auto planes = LudoRules::ToPlanes(room.planes); planes && LudoRules::HasWon(*planes, mySeat))
        return false;

    const std::string stamp =
        fmt::format("{}:{}:{}:{}:{}", room.matchId, room.step, room.turn, room.playPhase, room.dice);
    // Stores the new stamp while comparing the old one, so polling an unchanged state yields true
    // once.
    return std::exchange(autoStamp, stamp) != stamp;
}

std::optional<int> AutoPlayer::ChoosePlane(const RoomDetail& room, int mySeat) {
    const std::optional<Planes> planes = LudoRules::ToPlanes(room.planes);
    if (!planes || !room.WaitsForPick() || !IsFace(room.dice)) return std::nullopt;

    std::vector<LudoMove> moves = LudoRules::LegalMoves(*planes, mySeat, room.dice);
    // The cards can change the list, so it is tested for emptiness afterwards.
    if (room.pack) moves = LudoRules::WithPack(std::move(moves), *planes, mySeat, room.dice, *room.pack);
    if (moves.empty()) return std::nullopt;
    return moves.front().plane;
}

}  // namespace ludo
