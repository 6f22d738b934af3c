#include "server/transport/connection_budget.h"

namespace ludo::server {

ConnectionBudget::Hold::Hold(std::shared_ptr<ConnectionBudget> of, Clients::value_type& holder,
                             std::function<void()> hangUp)
    : budget(std::move(of)), client(&holder), hangUp(std::move(hangUp)) {}

ConnectionBudget::Hold::~Hold() {
    const std::scoped_lock lock(budget->mutex);
    if (given) return;
    budget->Release(*this);
    budget->ForgetIfEmpty(*client);
}

void ConnectionBudget::Hold::Wait() {
    const std::scoped_lock lock(budget->mutex);
    if (given || isWaiting) return;
    budget->Unlist(*client);
    budget->StartWaiting(*this);
    budget->List(*client);
}

void ConnectionBudget::Hold::Serve() {
    const std::scoped_lock lock(budget->mutex);
    if (given || !isWaiting) return;
    budget->Unlist(*client);
    client->second.waiting.erase(waiting);
    isWaiting = false;
    budget->List(*client);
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
            entry.displaced = giver->client->first;
            hangUpGiver = std::move(giver->hangUp);
            Release(*giver);
            giver->given = true;
            if (giver->client != &mine) ForgetIfEmpty(*giver->client);
        }
        Unlist(mine);
        ++mine.second.count;
        ++open;
        entry.place = std::make_unique<Hold>(shared_from_this(), mine, std::move(hangUp));
        StartWaiting(*entry.place);
        List(mine);
    }
    if (hangUpGiver) hangUpGiver();
    return entry;
}

void ConnectionBudget::Unlist(const Clients::value_type& client) {
    const auto& waiting = client.second.waiting;
    if (!waiting.empty()) givers.erase({client.second.count, waiting.front()->since});
}

void ConnectionBudget::List(const Clients::value_type& client) {
    const auto& waiting = client.second.waiting;
    if (!waiting.empty()) givers.emplace(Giving{client.second.count, waiting.front()->since}, waiting.front());
}

void ConnectionBudget::StartWaiting(Hold& hold) {
    std::list<Hold*>& line = hold.client->second.waiting;
    hold.waiting = line.insert(line.end(), &hold);
    hold.since = waits++;
    hold.isWaiting = true;
}

ConnectionBudget::Hold* ConnectionBudget::Giver(const Clients::value_type& client) const {
    if (givers.empty()) return nullptr;
    const auto& [most, longest] = *givers.begin();
    // One that holds more than the newcomer's address gives way; else that address replaces its own, so that it never
    // comes to hold more than another that wants a place.
    if (longest->client != &client && most.first > client.second.count) return longest;
    return client.second.waiting.empty() ? nullptr : client.second.waiting.front();
}

void ConnectionBudget::Release(Hold& hold) {
    Clients::value_type& holder = *hold.client;
    Unlist(holder);
    if (hold.isWaiting) holder.second.waiting.erase(hold.waiting);
    hold.isWaiting = false;
    --holder.second.count;
    --open;
    List(holder);
}

void ConnectionBudget::ForgetIfEmpty(const Clients::value_type& client) {
    if (client.second.count == 0) clients.erase(clients.find(client.first));
}

}  // namespace ludo::server
