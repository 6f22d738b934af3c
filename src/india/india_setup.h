#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "match/rules/plane_state.h"
#include "match/rules/skill_card.h"

namespace ludo {

/// The table at which an India board opens.
struct IndiaSetup {
    /// Leaves the board; it is expected to call `IndiaHotseat::Close`.
    std::function<void()> onExit;

    /// The viewer's; anything but 0..3 counts as red.
    int seat = -1;
    /// The seats that a bot plays, or whose player is away. In local play that is every seat but the viewer's.
    std::array<bool, SeatCount> companion{};
    std::array<std::string, SeatCount> seatWho;

    /// Without a room the match itself is polled.
    int roomId = 0;
    /// 0 for a practice board.
    int matchId = 0;
    int roomStake = 0;
    /// The server throws and decides. It counts only with a `matchId`.
    bool serverBook = false;

    /// A match that is already running on the server, as received.
    std::vector<PlaneState> livePlanes;
    int liveTurn = -1;
    std::string livePhase;
    int liveDice = 0;

    /// The viewer's cards.
    std::vector<SkillCard> pack;
    /// Gives the faces of local play, in place of a fair die.
    std::function<int()> localDie;

    bool OnServer() const { return serverBook && matchId > 0; }
};

}  // namespace ludo
