/*
 * Two indexes hold the same entries, one by account and one by time, and `Add` and `Erase` must
 * change both together. `IsKnown` reads the first, while `Forget` and the overall cap in `Add`
 * take the oldest from the front of the second.
 */
#include "server/api/known_addresses.h"

#include <algorithm>

namespace ludo::server {

bool KnownAddresses::IsKnown(int account, const std::string& client, Time now) const {
    const auto found = byAccount.find(account);
    if (found == byAccount.end()) return false;
    const auto seen = std::ranges::find(found->second, client, &Seen::client);
    return seen != found->second.end() && now - seen->at < bounds.knownFor;
}

void KnownAddresses::Add(int account, const std::string& client, Time now) {
    // An address seen again moves to the back of its account's list with the new time.
    Erase(account, client);
    std::vector<Seen>& seen = byAccount[account];
    if (seen.size() >= bounds.perAccount) Erase(account, seen.front().client);
    // Looked up anew, since `Erase` drops the whole list of an account that had only one entry.
    byAccount[account].push_back({client, now});
    byTime.emplace(now, account, client);
    while (byTime.size() > bounds.inAll) {
        const auto [at, oldest, address] = *byTime.begin();
        Erase(oldest, address);
    }
}

void KnownAddresses::Forget(Time now) {
    while (!byTime.empty() && now - std::get<Time>(*byTime.begin()) >= bounds.knownFor) {
        const auto [at, account, client] = *byTime.begin();
        Erase(account, client);
    }
}

void KnownAddresses::Erase(int account, const std::string& client) {
    const auto found = byAccount.find(account);
    if (found == byAccount.end()) return;
    std::vector<Seen>& seen = found->second;
    const auto entry = std::ranges::find(seen, client, &Seen::client);
    if (entry == seen.end()) return;
    byTime.erase({entry->at, account, client});
    seen.erase(entry);
    if (seen.empty()) byAccount.erase(found);
}

}  // namespace ludo::server
