#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "server/clock.h"
#include "server/game/chance.h"

namespace ludo::server {

struct Airdrop {
    /// Also its key.
    Time launched;
    std::optional<Time> opened;
    int cell = 0;
    int winner = -1;
    std::string skill;
};

/// The star chests of one classic match.
class Airdrops {
public:
    Airdrops(Chance& luck, Time start);

    /// Launches a chest when one is due, and forgets those opened long ago.
    void Update(Time now);
    void Launch(int cell, Time now);
    /// Opens the chest that stands on the cell, and returns its card.
    std::optional<std::string> Open(int cell, int seat, Time now);

    std::span<const Airdrop> Listed() const { return drops; }

private:
    void Schedule(Time now);

    Chance& chance;
    Time nextLaunch;
    std::vector<Airdrop> drops;
};

}  // namespace ludo::server
