/*
 * Holds the queue as one vector in order of arrival and proposes tables from it. Tickets that are
 * cancelled, silent or lapsed go through Drop, which regroups the rest at once. A foursome leaves
 * the queue when its fourth member accepts. Tickets are found by the account's address, and a
 * pointer to one must not be kept across a change to the vector.
 */
#include "server/lobby/matchmaker.h"

#include <algorithm>

#include "server/store/secrets.h"
#include "server/texts.h"

namespace ludo::server {
namespace {

constexpr std::chrono::seconds TimeToAccept{20};
/// A queued client asks every 1.5 s.
constexpr std::chrono::seconds DroppedAfter{30};
constexpr int IdBytes = 8;

}  // namespace

void Matchmaker::Drop(auto condition) {
    if (std::erase_if(tickets, condition) > 0) Regroup();
}

void Matchmaker::Regroup() {
    for (Ticket& ticket : tickets) {
        // A group short of a member is dissolved for those who remain. They keep their place in
        // the vector, so the loop below seats them before later arrivals.
        if (ticket.group.empty() || std::ranges::count(tickets, ticket.group, &Ticket::group) == SeatCount) continue;
        ticket.group.clear();
        ticket.accepted = false;
    }

    std::array<std::vector<Ticket*>, 2> searching;
    for (Ticket& ticket : tickets) {
        if (!ticket.group.empty()) continue;
        std::vector<Ticket*>& waiting = searching[static_cast<int>(ticket.kind)];
        waiting.push_back(&ticket);
        // With nine searching for one game, the first four and the next four get a group each, and
        // the ninth waits.
        if (waiting.size() < SeatCount) continue;

        const std::string group = Secrets::RandomHex(IdBytes);
        for (Ticket* member : waiting) {
            member->group = group;
            member->deadline = clock.Now() + TimeToAccept;
        }
        waiting.clear();
    }
}

Ticket* Matchmaker::Visit(const Account& account) {
    const auto ticket = std::ranges::find(tickets, &account, &Ticket::account);
    if (ticket == tickets.end()) return nullptr;
    ticket->lastSeen = clock.Now();
    return &*ticket;
}

void Matchmaker::Queue(Account& account, GameKind kind) {
    // Asking again for the same game keeps the place in the queue and a pending proposal.
    if (const Ticket* ticket = Visit(account); ticket && ticket->kind == kind) return;
    Cancel(account);
    tickets.push_back({.id = Secrets::RandomHex(IdBytes), .account = &account, .kind = kind, .lastSeen = clock.Now()});
    Regroup();
}

std::optional<Matchmaker::Foursome> Matchmaker::Accept(const Account& account, const std::string& ticketId,
                                                       const std::string& group) {
    Ticket* own = Visit(account);
    Require(own && own->id == ticketId && !group.empty() && own->group == group, Refusals::TicketGone);
    own->accepted = true;

    Foursome four{own->kind, {}};
    int seat = 0;
    for (const Ticket& ticket : tickets) {
        if (ticket.group == group && ticket.accepted) four.players[seat++] = ticket.account;
    }
    if (seat < SeatCount) return std::nullopt;
    Drop([&](const Ticket& ticket) { return ticket.group == group; });
    return four;
}

void Matchmaker::Cancel(const Account& account) {
    Drop([&](const Ticket& ticket) { return ticket.account == &account; });
}

void Matchmaker::Update() {
    Drop([now = clock.Now()](const Ticket& ticket) {
        // One who has accepted does not lapse, but goes back to searching when another's lapse
        // breaks up the group.
        const bool lapsed = !ticket.group.empty() && !ticket.accepted && now >= ticket.deadline;
        return lapsed || now - ticket.lastSeen > DroppedAfter;
    });
}

}  // namespace ludo::server
