/*
 * Counts open connections per client and picks which one gives way when places run out. Each
 * client keeps its waiting and transferring holds in two lines, oldest first, and `givers` ranks
 * the clients by count and by the front of those lines. `Enter` admits a hold, state changes move
 * it between lines, and its destruction returns the place. One mutex guards all of this, and the
 * private helpers expect it to be held already.
 */
#include "server/transport/connection_budget.h"

namespace ludo::server {
namespace {

/// The hold of `client` that gives way first: the one that has waited longest, else the one that has transferred
/// longest.
ConnectionBudget::Hold* FirstToGiveWay(const ConnectionBudget::Client& client) {
    if (!client.waiting.empty()) return client.waiting.front();
    return client.transferring.empty() ? nullptr : client.transferring.front();
}

}  // namespace

// Takes no lock and counts nothing: `Enter` creates the hold under the mutex and does the
// counting. The shared pointer keeps the budget alive as long as any hold.
ConnectionBudget::Hold::Hold(std::shared_ptr<ConnectionBudget> of, Clients::value_type& holder,
                             std::function<void()> hangUp)
    : budget(std::move(of)), client(&holder), hangUp(std::move(hangUp)) {}

ConnectionBudget::Hold::~Hold() {
    const std::scoped_lock lock(budget->mutex);
    // `Enter` has already released a given place and may have erased its client, so `client` must
    // not be touched here.
    if (given) return;
    budget->Release(*this);
    budget->ForgetIfEmpty(*client);
}

void ConnectionBudget::Hold::Wait() {
    const std::scoped_lock lock(budget->mutex);
    // Repeating the current state must not requeue the hold, or it would lose its age in the line.
    if (!given && state != State::Waiting) budget->Become(*this, State::Waiting);
}

void ConnectionBudget::Hold::Transfer() {
    const std::scoped_lock lock(budget->mutex);
    if (!given && state != State::Transferring) budget->Become(*this, State::Transferring);
}

void ConnectionBudget::Hold::Serve() {
    const std::scoped_lock lock(budget->mutex);
    if (!given && state != State::Serving) budget->Become(*this, State::Serving);
}

void ConnectionBudget::SetCapacity(int places) {
    const std::scoped_lock lock(mutex);
    capacity = places;
}

int ConnectionBudget::Open() const {
    const std::scoped_lock lock(mutex);
    return open;
}

ConnectionBudget::Entry ConnectionBudget::Enter(const std::string& client, std::function<void()> hangUp, bool uncapped,
                                                bool full) {
    Entry entry;
    std::function<void()> hangUpGiver;
    {
        const std::scoped_lock lock(mutex);
        // References to elements of an `unordered_map` survive rehashing, so holds can keep a
        // pointer to this entry. A new client starts at count 0 and must be forgotten again if it
        // gets no place.
        Clients::value_type& mine = *clients.try_emplace(client).first;
        if (!uncapped && mine.second.count >= MaxPerClient) {
            entry.verdict = Verdict::Crowded;
            return entry;
        }
        if (full || open >= capacity) {
            Hold* giver = Giver(mine);
            if (!giver) {
                ForgetIfEmpty(mine);
                entry.verdict = Verdict::Full;
                return entry;
            }
            entry.verdict = Verdict::MadeRoom;
            // Copied before `ForgetIfEmpty` can erase the entry that owns the name.
            entry.displaced = giver->client->first;
            hangUpGiver = std::move(giver->hangUp);
            Release(*giver);
            giver->given = true;
            // The newcomer's own entry stays even at count 0, because it is counted again just
            // below.
            if (giver->client != &mine) ForgetIfEmpty(*giver->client);
        }
        Unlist(mine);
        ++mine.second.count;
        ++open;
        List(mine);
        entry.place = std::make_unique<Hold>(shared_from_this(), mine, std::move(hangUp));
        Become(*entry.place, Hold::State::Waiting);
    }
    // Runs after the lock has ended: hanging up may destroy the hold or change its state, and
    // either would lock the same mutex again.
    if (hangUpGiver) hangUpGiver();
    return entry;
}

void ConnectionBudget::Unlist(const Clients::value_type& client) {
    // The key is rebuilt from the current count, state and `since`, so this must run before any of
    // them changes. Afterwards the old entry could no longer be found and would keep a stale
    // pointer.
    if (const Hold* first = FirstToGiveWay(client.second))
        givers.erase({client.second.count, first->state == Hold::State::Transferring, first->since});
}

void ConnectionBudget::List(const Clients::value_type& client) {
    if (Hold* first = FirstToGiveWay(client.second))
        givers.emplace(Giving{client.second.count, first->state == Hold::State::Transferring, first->since}, first);
}

void ConnectionBudget::Become(Hold& hold, Hold::State state) {
    Client& client = hold.client->second;
    Unlist(*hold.client);
    if (hold.state == Hold::State::Waiting) client.waiting.erase(hold.inLine);
    if (hold.state == Hold::State::Transferring) client.transferring.erase(hold.inLine);
    hold.state = state;
    if (state != Hold::State::Serving) {
        std::list<Hold*>& line = state == Hold::State::Waiting ? client.waiting : client.transferring;
        // Appending while `waits` grows keeps each line sorted by age, so its front is the oldest.
        // The unique `since` also keeps two clients from sharing a key in `givers`.
        hold.inLine = line.insert(line.end(), &hold);
        hold.since = waits++;
    }
    List(*hold.client);
}

ConnectionBudget::Hold* ConnectionBudget::Giver(const Clients::value_type& client) const {
    if (givers.empty()) return nullptr;
    // The first entry has the highest count. If that is 5, a newcomer whose address holds 4 takes
    // its place, while one that holds 5 must replace a waiting connection of its own.
    const auto& [most, first] = *givers.begin();
    // One that holds more than the newcomer's address gives way; else that address replaces one of its own that
    // waits, so that it never comes to hold more than another that wants a place, nor cuts a request of its own.
    if (first->client != &client && std::get<0>(most) > client.second.count) return first;
    return client.second.waiting.empty() ? nullptr : client.second.waiting.front();
}

void ConnectionBudget::Release(Hold& hold) {
    Clients::value_type& holder = *hold.client;
    // Leaves its line before the count drops, so that `List` cannot offer the released hold again.
    Become(hold, Hold::State::Serving);
    Unlist(holder);
    --holder.second.count;
    --open;
    List(holder);
}

void ConnectionBudget::ForgetIfEmpty(const Clients::value_type& client) {
    // Erasing ends the entry that `client` refers to, so callers must not use it, or a hold's
    // pointer to it, afterwards.
    if (client.second.count == 0) clients.erase(clients.find(client.first));
}

}  // namespace ludo::server
