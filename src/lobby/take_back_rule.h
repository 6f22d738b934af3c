#pragma once

#include "lobby/room_records.h"

namespace ludo {

/// Decides when to ask for the player's turn back, which restarts their clock and keeps the server from playing for
/// them: when their turn begins, once more when its clock runs out, while the clock runs down during a playback, and
/// for as long as the server takes them for away.
class TakeBackRule {
public:
    struct Situation {
        int mySeat = -1;
        bool playingBack = false;
        /// Auto mode is on, or the last request has not been answered.
        bool barred = false;
    };

    /// Once for each poll of a running match. True counts as sent.
    bool Due(const RoomDetail& room, const Situation& now);

private:
    bool sentAtStart = false;
    bool sentAtZero = false;
};

}  // namespace ludo
