/*
 * Next prefers a polled snapshot with a new step and falls back on the one that Hold kept during
 * playback.
 */
#include "lobby/step_feed.h"

namespace ludo {

void StepFeed::CaughtUp(int step) {
    caughtStep = step;
    heldLive.reset();
}

void StepFeed::Hold(const RoomDetail& room) {
    if (room.step != caughtStep) heldLive = room;
}

std::optional<StepFeed::Step> StepFeed::Next(const RoomDetail& room) {
    if (room.step == caughtStep && !heldLive) return std::nullopt;
    Step next{room.step != caughtStep ? room : *heldLive, caughtStep};
    // Must follow the copy above, since it resets heldLive and overwrites caughtStep.
    CaughtUp(next.room.step);
    return next;
}

}  // namespace ludo
