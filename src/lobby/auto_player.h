#pragma once

#include <optional>
#include <string>

#include "lobby/room_records.h"

namespace ludo {

/// Auto mode's decisions: it acts once on each state of the player's turn.
class AutoPlayer {
public:
    bool On() const { return on; }
    void Toggle();

    /// The snapshot waits for the player, and has not been acted on. From now on it counts as acted on.
    bool Claim(const RoomDetail& room, int mySeat);
    /// The last claim came to nothing, so the next poll may try again.
    void Release() { autoStamp.clear(); }

    /// The plane of the first legal move, if the snapshot allows any.
    static std::optional<int> ChoosePlane(const RoomDetail& room, int mySeat);

private:
    bool on = false;
    std::string autoStamp;
};

}  // namespace ludo
