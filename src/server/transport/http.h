#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "server/clock.h"
#include "server/refusal.h"

/// What the transport and the game say to each other. Neither knows more of the other than this.
namespace ludo::server {

struct Request {
    enum class Method { Get, Post, Other };

    Method method = Method::Get;
    std::string path;
    /// After the "?", still escaped.
    std::string query;
    std::string host;
    /// Who sent it, as the server's limits count clients: an IPv4 address, or the /56 network of an IPv6 one, which
    /// is what a home line is commonly given. Behind a proxy that is not trusted it is the proxy.
    std::string client;
    /// The header "X-Player-Token".
    std::string token;
    std::string contentType;
    std::string body;
};

struct Response {
    static Response Refuse(const Refusal& refusal) {
        return {refusal.status, "text/plain; charset=utf-8", std::string(refusal.text)};
    }

    int status = 200;
    std::string_view contentType = "application/json; charset=utf-8";
    std::string body;
    /// Sent in place of `body`, for what is large and goes to many.
    std::shared_ptr<const std::string> sharedBody;
};

/// Sends the response. Call it once, from any thread.
using Responder = std::function<void(Response)>;

/// The server's end of a WebSocket. Any thread may call it; no call waits.
class Socket {
public:
    enum class Format { Text, Binary };
    /// Shared, so that a message to many is stored once.
    using Message = std::shared_ptr<const std::string>;

    virtual ~Socket() = default;
    /// A peer that falls far behind is cut off.
    virtual void Send(Message message, Format format) = 0;
    virtual void Close() = 0;
};

/// How an admitted socket is listened to. Text messages are only ever pongs, and are dropped.
struct Admission {
    /// A longer message closes the socket.
    std::size_t maxMessageSize = 1024;
    std::function<void(std::string_view)> onBinary;
};

/// What the transport serves. It is called on the network thread.
class Service {
public:
    virtual ~Service() = default;
    /// The longest body that a request to this path may have. The extensions of a chunked body count toward it.
    virtual std::size_t BodyLimit(std::string_view path) const = 0;
    virtual void Serve(Request request, Responder respond) = 0;
    /// Admits a socket, or refuses its handshake with a response. What is sent to it meanwhile follows the handshake.
    virtual std::variant<Admission, Response> Admit(const Request& request, std::weak_ptr<Socket> socket) = 0;
    /// About twenty times a second. Returns the server's time, which the transport's deadline for a new connection's
    /// first request follows, so that a manual clock governs it too.
    virtual Time Tick() = 0;
};

}  // namespace ludo::server
