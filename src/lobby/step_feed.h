#pragma once

#include <optional>

#include "lobby/room_records.h"

namespace ludo {

/// Decides which polled snapshot the board plays next, so that each step is played once and none during another.
class StepFeed {
public:
    struct Step {
        RoomDetail room;
        /// The step that the board shows before it.
        int from = 0;
    };

    /// The board has jumped to `step`; whatever was held is out of date.
    void CaughtUp(int step);
    /// Forgets the position, at the end of a match.
    void Clear() { CaughtUp(NoStep); }

    /// While the board is playing: keeps the snapshot if it has a new step.
    void Hold(const RoomDetail& room);
    /// While the board is idle: what it is to play, if anything.
    std::optional<Step> Next(const RoomDetail& room);

private:
    static constexpr int NoStep = -1;

    int caughtStep = NoStep;
    std::optional<RoomDetail> heldLive;
};

}  // namespace ludo
