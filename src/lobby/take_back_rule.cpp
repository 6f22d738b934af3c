/*
 * Weighs turn, clock and playback at each poll; two flags limit the requests outside playback.
 */
#include "lobby/take_back_rule.h"

#include <utility>

namespace ludo {

bool TakeBackRule::Due(const RoomDetail& room, const Situation& now) {
    constexpr int LowSeconds = 12;
    const bool myTurn = now.mySeat >= 0 && room.turn == now.mySeat;
    // Comes before the barred test, so that a turn that ends while barred still clears both flags.
    if (!myTurn) *this = {};
    if (now.barred) return false;

    if (myTurn && now.playingBack && room.seconds <= LowSeconds) return true;
    if (myTurn && !now.playingBack) {
        // A barred poll returns earlier and leaves this flag unspent, so the request is only
        // delayed.
        if (!std::exchange(sentAtStart, true)) return true;
        if (room.seconds == 0 && !std::exchange(sentAtZero, true)) return true;
    }
    return room.SeatAt(now.mySeat).away;
}

}  // namespace ludo
