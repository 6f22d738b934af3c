#pragma once

#include "server/clock.h"
#include "server/game/board.h"
#include "server/game/chance.h"
#include "server/store/ledger.h"

namespace ludo::server {

class Match;

/// What a room tells those who listen to it.
class RoomEvents {
public:
    virtual ~RoomEvents() = default;
    virtual void Started(int room) = 0;
    virtual void Thrown(int room, const Match& match, const ThrowReport& report) = 0;
    virtual void Moved(int room, const Match& match, const MoveReport& report) = 0;
    virtual void BetsSettled(int room) = 0;
    virtual void Kicked(int room, int seat) = 0;
};

/// What all rooms share.
struct Venue {
    const Clock& clock;
    Chance& chance;
    Ledger& ledger;
    RoomEvents& events;
};

}  // namespace ludo::server
