#pragma once

#include <algorithm>

#include "server/clock.h"
#include "server/game/pace.h"

namespace ludo::server {

/// Says when the server acts for the seat to move.
class TurnClock {
public:
    static constexpr std::chrono::seconds Allowance{15};

    /// A step was made that takes so long to reach the screens and play there.
    void Step(Time now, Millis screenTime) {
        shownAt = std::clamp(shownAt, now, now + Pace::MaxBacklog) + screenTime;
        deadline = now + Allowance;
        restarted = false;
    }

    /// Gives the player their full time again, but only once a step: idle clients ask for it all by themselves.
    void Restart(Time now) {
        if (!restarted) deadline = now + Allowance;
        restarted = true;
    }

    /// When the last step has played on every screen, which is when a bot moves.
    Time ShownAt() const { return shownAt; }
    /// When a player's time is up.
    Time Deadline() const { return deadline; }

private:
    Time shownAt;
    Time deadline;
    bool restarted = false;
};

}  // namespace ludo::server
