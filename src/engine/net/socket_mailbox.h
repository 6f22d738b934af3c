#pragma once

#include <deque>
#include <mutex>

#include "engine/net/network.h"
#include "engine/net/web_socket.h"

namespace ludo {

/// All that the main thread and the network thread share of one `WebSocket`. Any thread may call anything.
class SocketMailbox {
public:
    SocketState State() const;
    std::string Error() const;
    void MarkOpen();
    /// Only the first reason is kept.
    void MarkClosed(std::string reason);

    /// False when so much is waiting that nobody can be reading.
    bool PutReceived(SocketMessage message);
    std::optional<SocketMessage> TakeReceived();

    /// False when the connection is not open.
    bool PutOutgoing(SocketMessage message);
    /// The message counts as unsent until `MarkSent`.
    std::optional<SocketMessage> TakeOutgoing();
    void MarkSent();
    std::size_t Unsent() const;

private:
    mutable std::mutex mutex;
    SocketState state = SocketState::Connecting;
    std::string error;
    std::deque<SocketMessage> received;
    std::size_t receivedSize = 0;
    std::deque<SocketMessage> outgoing;
    std::size_t unsent = 0;
    /// Held while connecting, and while something is unsent.
    std::optional<InFlight> inFlight{std::in_place};
};

}  // namespace ludo
