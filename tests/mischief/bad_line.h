#pragma once

#include <list>
#include <string>

#include "engine/core/random.h"

namespace ludo {

/// A loopback proxy that treats what passes through it as a bad network does, requests, replies and channels alike.
/// It has no thread: bytes move only in `Pump`, and its delays are measured on the game's `Clock`.
class BadLine {
public:
    /// The chance of each, for every piece that one end writes.
    struct Faults {
        /// It is held for up to `longestDelay` seconds, and overtaken by what travels on other connections.
        float delay = 0;
        /// Only its beginning arrives; then the connection is cut.
        float truncate = 0;
        /// The connection is cut in its place.
        float drop = 0;
        float longestDelay = 3;
    };
    struct Tally {
        int delayed = 0, overtaken = 0, truncated = 0, dropped = 0, channelsCut = 0;
    };

    BadLine(int serverPort, int seed);
    ~BadLine();

    std::string Origin() const;

    /// Carries bytes until every request of the game has its answer, or waits for a piece that is being held.
    void Pump();
    /// Cuts every WebSocket.
    void CutChannels();

    Faults toServer, toClient;
    /// While it is set, every request whose first line contains it waits at the line until it is cleared.
    std::string holdRequests;
    Tally tally;
    /// Every byte that has reached the server, in the order in which it went.
    std::string reachedServer;

private:
    struct End;
    struct Link;

    void Accept();
    void Receive(End& from, End& to, const Faults& faults);
    void Deliver(End& to);
    bool Holding() const;

    int upstreamPort;
    Random random;
    int listener;
    int port = 0;
    int piecesSeen = 0;
    int latestDelivered = 0;
    std::list<Link> links;
};

}  // namespace ludo
