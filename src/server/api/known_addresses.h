#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "server/clock.h"

namespace ludo::server {

/// The addresses where each account signed in, or was made, of late: its own devices, which others' guesses elsewhere
/// must not shut out. An account keeps its few latest, and the whole table its latest entries, so that neither many
/// addresses nor many accounts make it grow without end. It is not safe for threads: the world's lock guards it.
class KnownAddresses {
public:
    struct Size {
        /// How long an address stays known after the account's last sign-in there.
        Millis knownFor;
        std::size_t perAccount = 4;
        std::size_t inAll = 100'000;
    };

    explicit KnownAddresses(Size size) : bounds(size) {}

    bool IsKnown(int account, const std::string& client, Time now) const;
    /// The account signed in from this address, or was made there. It forgets the account's, or else everyone's,
    /// oldest to make room.
    void Add(int account, const std::string& client, Time now);
    /// Forgets the addresses not seen within `knownFor`.
    void Forget(Time now);
    std::size_t Count() const { return byTime.size(); }

private:
    struct Seen {
        std::string client;
        Time at;
    };
    void Erase(int account, const std::string& client);

    Size bounds;
    /// Each account's addresses, oldest first.
    std::unordered_map<int, std::vector<Seen>> byAccount;
    /// The same, oldest first across all accounts.
    std::set<std::tuple<Time, int, std::string>> byTime;
};

}  // namespace ludo::server
