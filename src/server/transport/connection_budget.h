#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

namespace ludo::server {

/// Shares the connections that the server's descriptors allow among its clients, so that no few addresses can take
/// the descriptors that everyone needs.
///
/// An address holds at most 256 connections: far more than a table of friends behind one router holds with their
/// keep-alive requests, channels and downloads. When every place is taken, a newcomer takes the place of a connection
/// that waits for its client (for its first request, the next one, the rest of one, or to take its answer): the one
/// that has waited longest, of the address that holds the most. An address that holds as many as any other replaces
/// its own, and one whose connections are all busy gets no place. So while places are short, no address keeps more
/// than an even share of those that wait. Connections that the server is serving, and channels, are never closed for
/// room.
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

        /// The connection waits for its client, and may be closed to make room.
        void Wait();
        /// The client waits for the connection: a request is being served, or the connection has become a channel.
        void Serve();

    private:
        friend ConnectionBudget;

        std::shared_ptr<ConnectionBudget> budget;
        /// Lives as long as it holds a place.
        Clients::value_type* client;
        std::function<void()> hangUp;
        /// Where it stands among its client's waiting connections, when it waits.
        std::list<Hold*>::iterator waiting;
        /// When it began to wait, in the order of all.
        std::uint64_t since = 0;
        bool isWaiting = false;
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
        /// Longest waiting first.
        std::list<Hold*> waiting;
    };

private:
    /// Most connections first, then the one that has waited longest, so that no address gives way for where it
    /// stands in any order of addresses.
    using Giving = std::pair<int, std::uint64_t>;
    struct MostFirst {
        bool operator()(const Giving& a, const Giving& b) const {
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        }
    };

    /// Whatever changes a client's count or its waiting connections goes between these two, which keep `givers`.
    void Unlist(const Clients::value_type& client);
    void List(const Clients::value_type& client);
    /// The hold whose place a newcomer of `client` may take, if any.
    Hold* Giver(const Clients::value_type& client) const;
    /// Gives the hold's place back, but keeps its client, even with no place left.
    void Release(Hold& hold);
    void StartWaiting(Hold& hold);
    void ForgetIfEmpty(const Clients::value_type& client);

    mutable std::mutex mutex;
    Clients clients;
    /// The clients that have a connection waiting, and the one that has waited longest of each.
    std::map<Giving, Hold*, MostFirst> givers;
    std::uint64_t waits = 0;
    int open = 0;
    int capacity = INT32_MAX;
};

using Place = ConnectionBudget::Place;

}  // namespace ludo::server
