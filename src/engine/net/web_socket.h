#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace ludo {

/// One whole message, however many frames it came in.
struct SocketMessage {
    /// UTF-8 text, or with `binary` any bytes.
    std::string data;
    bool binary = false;
};

enum class SocketState { Connecting, Open, Closed };

/// One WebSocket connection, run in the background: no call waits for the network, nor does the destructor.
/// A server that stays silent, also to the protocol's own pings, counts as lost after half a minute.
class WebSocket {
public:
    static constexpr std::size_t DefaultMaxMessageSize = 1 << 20;

    /// Starts connecting to a ws or wss address; certificates are verified as for `HttpRequest`.
    /// A message longer than `maxMessageSize` ends the connection with an error.
    explicit WebSocket(const std::string& url, std::size_t maxMessageSize = DefaultMaxMessageSize);
    /// Sends what is still queued, says goodbye and closes.
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    SocketState State() const;
    /// Why it is closed; empty after an orderly close. It never holds the address.
    std::string Error() const;

    /// The oldest message not yet taken. What arrived before the connection closed can still be taken.
    std::optional<SocketMessage> Receive();
    /// Queues a message. False when the connection is not open.
    bool Send(SocketMessage message);
    /// How many of the messages given to `Send` have not gone out.
    std::size_t Unsent() const;

private:
    struct Link;
    std::unique_ptr<Link> link;
};

}  // namespace ludo
