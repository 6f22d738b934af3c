#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/lobby/venue.h"

namespace ludo::server {

struct Ticket {
    std::string id;
    Account* account = nullptr;
    GameKind kind = GameKind::Classic;
    Time lastSeen;
    /// The table proposed to the player; empty while still searching.
    std::string group;
    Time deadline;
    bool accepted = false;
};

/// The league's queue: first come, first seated, once all four have accepted.
class Matchmaker {
public:
    struct Foursome {
        GameKind kind;
        Players players;
    };

    explicit Matchmaker(const Clock& serverClock) : clock(serverClock) {}

    /// Replaces the player's earlier ticket for the other game.
    void Queue(Account& account, GameKind kind);
    /// Gives the four once the last of them has accepted. Refuses a ticket or a group that is no more.
    std::optional<Foursome> Accept(const Account& account, const std::string& ticketId, const std::string& group);
    /// The others of a proposed table go back to the head of the queue.
    void Cancel(const Account& account);
    /// The player's ticket or null. Asking for it keeps it alive.
    Ticket* Visit(const Account& account);
    /// Drops the silent, and those who let a proposal lapse.
    void Update();
    void Clear() { tickets.clear(); }

private:
    void Drop(auto condition);
    void Regroup();

    const Clock& clock;
    std::vector<Ticket> tickets;
};

}  // namespace ludo::server
