#include "server/transport/connection_budget.h"

namespace ludo::server {

ConnectionBudget::Hold::Hold(std::shared_ptr<ConnectionBudget> of, std::string holder)
    : budget(std::move(of)), client(std::move(holder)) {}

ConnectionBudget::Hold::~Hold() {
    budget->Leave(client);
}

std::unique_ptr<ConnectionBudget::Hold> ConnectionBudget::Enter(const std::string& client) {
    const std::scoped_lock lock(mutex);
    int& open = counts[client];
    if (open >= MaxPerClient) return nullptr;
    ++open;
    return std::make_unique<Hold>(shared_from_this(), client);
}

void ConnectionBudget::Leave(const std::string& client) {
    const std::scoped_lock lock(mutex);
    const auto found = counts.find(client);
    if (found != counts.end() && --found->second <= 0) counts.erase(found);
}

}  // namespace ludo::server
