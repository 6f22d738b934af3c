#pragma once

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "server/clock.h"

namespace ludo::server {

/// How often something may be done: `burst` times at once, then once more every `interval`.
struct Rate {
    int burst = 1;
    Millis interval{};

    Millis Capacity() const { return burst * interval; }
};

/// What each key (a client's address, an account, a room) has left of a rate, on the server's clock. Each use costs
/// one `interval` unless it says otherwise, and what has been used comes back at its rate:
///
///     if (!misses.Has(client, now)) throw ...;
///     misses.Use(client, now);
///
/// It is not safe for threads: the world's lock guards it.
template <class Key>
class Allowance {
public:
    /// So many keys at most are kept, whoever comes.
    static constexpr std::size_t MostKeys = 100'000;

    explicit Allowance(Rate allowed, std::size_t mostKeys = MostKeys) : rate(allowed), most(mostKeys) {}

    /// Whether the key may use `cost` now.
    bool Has(const Key& key, Time now, Millis cost) const { return WholeAt(key, now) + cost - now <= rate.Capacity(); }
    bool Has(const Key& key, Time now) const { return Has(key, now, rate.interval); }

    /// When the key has all of it back: `now` when it has.
    Time WholeAt(const Key& key, Time now) const {
        const auto found = fullAt.find(key);
        return found == fullAt.end() ? now : std::max(found->second, now);
    }

    /// Uses `cost`, also beyond what is left: a use that was not had only makes the wait longer.
    void Use(const Key& key, Time now, Millis cost) {
        if (fullAt.size() >= most && !fullAt.contains(key)) MakeRoom(now);
        Time& full = fullAt.try_emplace(key, now).first->second;
        full = std::max(full, now) + cost;
    }
    void Use(const Key& key, Time now) { Use(key, now, rate.interval); }

    /// Gives back one use, for a try that turned out to be right.
    void GiveBack(const Key& key, Time now) {
        const auto found = fullAt.find(key);
        if (found == fullAt.end()) return;
        found->second -= rate.interval;
        if (found->second <= now) fullAt.erase(found);
    }

    /// Forgets the keys that have their whole allowance again, so that memory follows only the recent.
    void Forget(Time now) {
        std::erase_if(fullAt, [&](const auto& entry) { return entry.second <= now; });
    }

    std::size_t Count() const { return fullAt.size(); }

private:
    /// Keeps half as many keys as it may, those that owe the most: the others are nearest to having all of it back
    /// anyway, while a flood owes the most. Forgetting only those that have all back would leave a table that new keys
    /// keep at its bound, while old ones come back one by one, to be looked through for every new key.
    void MakeRoom(Time now) {
        Forget(now);
        const std::size_t kept = most / 2;
        if (fullAt.size() <= kept) return;
        std::vector<std::pair<Time, Key>> owed;
        owed.reserve(fullAt.size());
        for (const auto& [key, full] : fullAt) owed.emplace_back(full, key);
        const auto forgotten = owed.begin() + static_cast<std::ptrdiff_t>(owed.size() - kept);
        std::ranges::nth_element(owed, forgotten, {}, &std::pair<Time, Key>::first);
        for (auto entry = owed.begin(); entry != forgotten; ++entry) fullAt.erase(entry->second);
    }

    Rate rate;
    std::size_t most;
    /// When each key that has used some has all of it back.
    std::unordered_map<Key, Time> fullAt;
};

}  // namespace ludo::server
