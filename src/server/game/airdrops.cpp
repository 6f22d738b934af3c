/*
 * Launches chests at random moments on random cells, and opens them for the seat that asks at
 * their cell. `Update` drives the launches; an opened chest stays listed for 15 seconds before it
 * is forgotten.
 */
#include "server/game/airdrops.h"

#include <algorithm>

#include "match/rules/seat.h"

namespace ludo::server {
namespace {

constexpr int ShortestPauseSeconds = 60;
constexpr int LongestPauseSeconds = 90;
constexpr int MaxClosed = 2;
constexpr std::chrono::seconds Touchdown{6};
constexpr std::chrono::seconds ListedAfterOpening{15};

}  // namespace

Airdrops::Airdrops(Chance& luck, Time start) : chance(luck) {
    Schedule(start);
}

void Airdrops::Schedule(Time now) {
    nextLaunch = now + std::chrono::seconds(chance.Between(ShortestPauseSeconds, LongestPauseSeconds));
}

void Airdrops::Update(Time now) {
    std::erase_if(drops, [&](const Airdrop& drop) { return drop.opened && now - *drop.opened > ListedAfterOpening; });
    if (now < nextLaunch) return;
    // Set before the limit is checked, so with two closed chests this launch is skipped, not put
    // off: the next chance is a full pause away.
    Schedule(now);
    if (std::ranges::count_if(drops, [](const Airdrop& drop) { return !drop.opened; }) >= MaxClosed) return;

    int cell = chance.Between(0, TrackLength - 1);
    while (std::ranges::count(drops, cell, &Airdrop::cell)) cell = CellAhead(cell, 1);
    Launch(cell, now);
}

void Airdrops::Launch(int cell, Time now) {
    // The time is the chest's key, so it must be unique: a second launch at 5,000 ms gets 5,001.
    const Time unique = drops.empty() ? now : std::max(now, drops.back().launched + Millis(1));
    drops.push_back({.launched = unique, .cell = cell, .skill = chance.Card()});
}

std::optional<std::string> Airdrops::Open(int cell, int seat, Time now) {
    for (Airdrop& drop : drops) {
        // A chest still falling cannot be opened: one launched at 0 s opens from 6 s on.
        if (drop.cell != cell || drop.opened || now < drop.launched + Touchdown) continue;
        drop.opened = now;
        drop.winner = seat;
        return drop.skill;
    }
    return std::nullopt;
}

}  // namespace ludo::server
