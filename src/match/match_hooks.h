#pragma once

#include <algorithm>
#include <functional>
#include <string_view>

#include "match/rules/seat.h"

namespace ludo {

/// How the classic board is tied to the match on the server. The lobby sets all of it when it opens the board.
struct MatchHooks {
    /// The viewer's seat; -1 while only watching.
    static inline int MySeat = -1;
    /// A board has been opened for a match on the server.
    static inline bool NetPlay = false;

    static inline std::function<void()> RequestRoll;
    /// `shot` is the plane to shoot at or to heal, or -1.
    static inline std::function<void(int plane, int shot)> RequestPick;
    /// Takes a short line about a seat's play.
    static inline std::function<void(int seat, std::string_view line)> PushFeed;

    static void NoteFeed(int seat, std::string_view line) {
        if (PushFeed && !line.empty()) PushFeed(std::clamp(seat, 0, SeatCount - 1), line);
    }
};

}  // namespace ludo
