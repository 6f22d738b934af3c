#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/task.h"
#include "engine/net/web_socket.h"

namespace ludo {

/// The connection under a `Channel`: at most one WebSocket at a time, which it can replace or drop at any moment.
class LudoWire {
public:
    /// Drops the connection there is and starts a new one.
    void Connect(const std::string& address);
    /// Drops the connection, and with it the messages not yet taken.
    void Dispose() { socket.reset(); }

    /// `Closed` also when there is no connection.
    SocketState State() const;
    /// Why the connection ended; empty after an orderly close.
    std::string Error() const;

    std::optional<SocketMessage> Receive();
    /// Queues a message; false when the connection is not open.
    bool Send(SocketMessage message);
    /// Sends a message and tells whether it went out. The task may outlive the wire.
    TaskOf<bool> SendAsync(SocketMessage message);

private:
    std::shared_ptr<WebSocket> socket;
};

}  // namespace ludo
