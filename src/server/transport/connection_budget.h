#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace ludo::server {

/// Shares the connections that the server's descriptors allow among its clients, so that no few addresses can take
/// the descriptors that everyone needs.
///
/// An address holds at most 256 connections: far more than a table of friends behind one router holds with their
/// keep-alive requests, channels and downloads. When every place is taken, a newcomer takes the place of a connection
/// of the address that holds the most: the one that has waited longest for its client between requests (or for the
/// header of its first), and only when none of that address's connections waits so, the one that has waited longest
/// for its client to send the rest of a request or to take an answer. An address that holds as many as any other
/// replaces one of its own that waits between requests, and one with none such gets no place. So while places are
/// short, no address keeps more than an even share of them, and a request or an answer under way is cut only for an
/// address that holds more than that, and only once it has none between requests. Requests that the server is working
/// on, and channels, are never closed for room.
class ConnectionBudget : public std::enable_shared_from_this<ConnectionBudget> {
public:
    static constexpr int MaxPerClient = 256;

    struct Client;
    using Clients = std::unordered_map<std::string, Client>;

    /// One connection's place, given back when it is destroyed, on any thread. A new place waits.
    class Hold {
    public:
        Hold(std::shared_ptr<ConnectionBudget> of, Clients::value_type& holder, std::function<void()> hangUp);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

        /// The connection waits for its client's next request, and may be closed to make room.
        void Wait();
        /// The client sends the rest of a request whose header has come, or takes its answer, at its own pace: the
        /// connection is closed to make room only when its address has none that waits.
        void Transfer();
        /// The client waits for the connection: a request is being served, or the connection has become a channel.
        void Serve();

    private:
        friend ConnectionBudget;

        std::shared_ptr<ConnectionBudget> budget;
        /// Lives as long as it holds a place.
        Clients::value_type* client;
        std::function<void()> hangUp;
        enum class State { Waiting, Transferring, Serving };
        State state = State::Serving;
        /// Where it stands in its client's line of those that wait or transfer, when it does.
        std::list<Hold*>::iterator inLine;
        /// When it began to wait or transfer, in the order of all.
        std::uint64_t since = 0;
        /// Its place was given to another, and its connection hung up.
        bool given = false;
    };
    using Place = std::unique_ptr<Hold>;

    enum class Verdict {
        Admitted,
        /// Admitted in the place of a waiting connection, which was hung up.
        MadeRoom,
        /// The client holds all of its places.
        Crowded,
        /// Every place is taken, and none waits that this client may have.
        Full,
    };
    struct Entry {
        Place place;
        Verdict verdict = Verdict::Admitted;
        /// The client whose connection made room.
        std::string displaced;
    };

    /// How many connections may be open at once. Lowering it closes nothing: newcomers make room one by one.
    void SetCapacity(int places);

    /// A place for a new connection of `client`, or none. `hangUp` closes the connection when its place goes to
    /// another; it is called from a later `Enter`, on that caller's thread, so every connection that may wait must
    /// live on one thread. `uncapped` (a trusted proxy, which holds the connections of all its players) is not held to
    /// 256, but gives way like any other. With `full`, the descriptors have run out before the places did, and the
    /// newcomer is only admitted in the place of another.
    Entry Enter(const std::string& client, std::function<void()> hangUp, bool uncapped = false, bool full = false);

    int Open() const;

    struct Client {
        int count = 0;
        /// Longest first.
        std::list<Hold*> waiting;
        std::list<Hold*> transferring;
    };

private:
    /// Most connections first, then an address with one that waits, then the one that has waited or transferred
    /// longest, so that no address gives way for where it stands in any order of addresses.
    using Giving = std::tuple<int, bool, std::uint64_t>;
    struct MostFirst {
        bool operator()(const Giving& a, const Giving& b) const {
            const auto& [aCount, aTransferring, aSince] = a;
            const auto& [bCount, bTransferring, bSince] = b;
            if (aCount != bCount) return aCount > bCount;
            return std::pair(aTransferring, aSince) < std::pair(bTransferring, bSince);
        }
    };

    /// Whatever changes a client's count or its waiting connections goes between these two, which keep `givers`.
    void Unlist(const Clients::value_type& client);
    void List(const Clients::value_type& client);
    /// The hold whose place a newcomer of `client` may take, if any.
    Hold* Giver(const Clients::value_type& client) const;
    /// Gives the hold's place back, but keeps its client, even with no place left.
    void Release(Hold& hold);
    /// Moves the hold to the end of the line of its new state.
    void Become(Hold& hold, Hold::State state);
    void ForgetIfEmpty(const Clients::value_type& client);

    mutable std::mutex mutex;
    Clients clients;
    /// The clients that have a connection that waits or transfers, and the one of each that gives way first.
    std::map<Giving, Hold*, MostFirst> givers;
    std::uint64_t waits = 0;
    int open = 0;
    int capacity = INT32_MAX;
};

using Place = ConnectionBudget::Place;

}  // namespace ludo::server
