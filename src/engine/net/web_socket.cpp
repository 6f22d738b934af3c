/*
 * Runs WebSocket connections on one background thread, while the owner of a `WebSocket` exchanges
 * messages and state through a `SocketMailbox`. The constructor posts the making of a
 * `Connection`, which then resolves, connects, does the TLS handshake for wss, upgrades and reads
 * in a loop, each step started by the handler of the one before. `Send` queues a message and posts
 * `SendQueued`, which writes one at a time. Once the mailbox is Closed, handlers made by `Then` go
 * no further.
 */
#include "engine/net/web_socket.h"

#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "engine/core/log.h"
#include "engine/net/socket_mailbox.h"
#include "engine/net/url.h"

namespace ludo {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using beast::error_code;

using PlainStream = beast::tcp_stream;
using SecureStream = beast::ssl_stream<beast::tcp_stream>;

constexpr std::chrono::seconds HandshakeLimit{15};
constexpr std::chrono::seconds SilenceLimit{30};

/// The thread that runs every socket.
class SocketThread {
public:
    /// Each socket holds it too, so that it is there for one that closes while the program exits.
    static std::shared_ptr<SocketThread> Shared() {
        // OpenSSL first: what starts first is torn down last.
        [[maybe_unused]] static const int started = OPENSSL_init_ssl(0, nullptr);
        static const auto shared = std::make_shared<SocketThread>();
        return shared;
    }

    // Stopping makes `run` return. The members then go in reverse order, so the thread is joined
    // before the context it uses is destroyed.
    ~SocketThread() { context.stop(); }

    asio::io_context& Context() { return context; }

private:
    asio::io_context context{1};
    // Without this guard `run` would return, and the thread end, whenever no operation is pending.
    asio::executor_work_guard<asio::io_context::executor_type> work{context.get_executor()};
    std::jthread thread{[this] { context.run(); }};
};

/// A connection as the socket thread sees it. Its pending operations keep it alive.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    virtual ~Connection() = default;
    virtual void Connect() = 0;
    virtual void SendQueued() = 0;
    virtual void Close() = 0;
};

template <class Stream>
class ConnectionOver final : public Connection {
public:
    static constexpr bool Secure = std::is_same_v<Stream, SecureStream>;

    template <class... Tls>
    ConnectionOver(asio::io_context& context, Url address, std::size_t maxMessageSize,
                   std::shared_ptr<SocketMailbox> shared, Tls&... tls)
        : url(std::move(address)), mailbox(std::move(shared)), resolver(context), socket(context, tls...) {
        socket.read_message_max(maxMessageSize);
    }

    void Connect() override {
        const std::string usualPort = Secure ? "443" : "80";
        resolver.async_resolve(url.host, url.port.empty() ? usualPort : url.port, Then(&ConnectionOver::OnResolved));
    }

    void SendQueued() override {
        // A filled `sending` means that a write is under way; the stream allows only one at a
        // time. `OnSent` calls this again, so a message queued meanwhile is not forgotten.
        if (sending || mailbox->State() != SocketState::Open) return;
        sending = mailbox->TakeOutgoing();
        if (sending) {
            socket.binary(sending->binary);
            socket.async_write(asio::buffer(sending->data), Then(&ConnectionOver::OnSent));
        } else if (closing) {
            // Reached only when the queue is empty. Marking first makes the pending read's handler
            // return in `Then` instead of calling `End`, which would cut the TCP connection during
            // the closing handshake. It also keeps this branch from running twice.
            mailbox->MarkClosed("");
            socket.async_close(beast::websocket::close_code::normal, [self = shared_from_this()](error_code) {});
        }
    }

    void Close() override {
        // Set before `SendQueued`, which says goodbye once the queue is drained, be it now or
        // after later calls from `OnSent`.
        closing = true;
        // Nothing can be queued before the socket is open, so there is nothing to drain and the
        // attempt is simply cut off.
        if (mailbox->State() == SocketState::Connecting) return End("");
        SendQueued();
    }

private:
    /// The handler of an operation: it goes on with `next`, unless the operation failed or the connection has ended.
    template <class... Wanted>
    auto Then(void (ConnectionOver::*next)(Wanted...)) {
        // `self` keeps the connection alive until the handler has run; `this` is captured as well
        // because `self` points to the base class.
        return [this, next, self = shared_from_this()](error_code error, Wanted... results) {
            // Comes before the error check: operations cancelled by `End` still call their
            // handlers, and one that had already succeeded must not start the next step.
            if (mailbox->State() == SocketState::Closed) return;
            if (error) return End(error == beast::websocket::error::closed ? "" : error.message());
            (this->*next)(results...);
        };
    }

    beast::tcp_stream& Tcp() { return beast::get_lowest_layer(socket); }

    void OnResolved(const tcp::resolver::results_type& endpoints) {
        // One deadline covers both the TCP connection and the TLS handshake, until `Upgrade` lifts
        // it.
        Tcp().expires_after(HandshakeLimit);
        Tcp().async_connect(endpoints, Then(&ConnectionOver::OnConnected));
    }

    void OnConnected(const tcp::endpoint&) {
        error_code ignored;
        Tcp().socket().set_option(tcp::no_delay(true), ignored);
        if constexpr (Secure) {
            SecureStream& tls = socket.next_layer();
            error_code notNumeric;
            asio::ip::make_address(url.host, notNumeric);
            // Server name indication takes host names, not IP addresses, so it is skipped when the
            // host parses as an address. It must be set before the handshake, whose first message
            // carries it.
            if (notNumeric) SSL_set_tlsext_host_name(tls.native_handle(), url.host.c_str());
            tls.set_verify_mode(asio::ssl::verify_peer);
            // `verify_peer` checks the certificate chain, and this callback that the certificate
            // belongs to the host. If either fails, the handshake reports an error and `Then` ends
            // the connection.
            tls.set_verify_callback(asio::ssl::host_name_verification(url.host));
            tls.async_handshake(asio::ssl::stream_base::client, Then(&ConnectionOver::Upgrade));
        } else {
            Upgrade();
        }
    }

    void Upgrade() {
        // The WebSocket stream keeps its own timeouts from here on; the old deadline would
        // otherwise cut off an open connection.
        Tcp().expires_never();
        // The last value turns on pings, sent after half of the silence limit, 15 seconds, so that
        // an idle but living server is not taken for lost.
        socket.set_option(beast::websocket::stream_base::timeout{HandshakeLimit, SilenceLimit, true});
        // `Url::Parse` removed an IPv6 address's brackets, but the Host header needs them: "::1"
        // with port "8080" becomes "[::1]:8080".
        std::string authority = url.host.find(':') == std::string::npos ? url.host : '[' + url.host + ']';
        if (!url.port.empty()) authority += ':' + url.port;
        socket.async_handshake(authority, url.target, Then(&ConnectionOver::OnOpen));
    }

    void OnOpen() {
        mailbox->MarkOpen();
        Read();
    }

    // A read stays pending while the socket is open, even if no message is expected: Beast answers
    // pings and notices a close only while reading.
    void Read() { socket.async_read(incoming, Then(&ConnectionOver::OnRead)); }

    void OnRead(std::size_t size) {
        // Copies the bytes out before `clear` gives the buffer's space to the next message.
        SocketMessage message{{static_cast<const char*>(incoming.data().data()), size}, socket.got_binary()};
        incoming.clear();
        if (!mailbox->PutReceived(std::move(message))) return End("Messages arrive faster than they are read");
        Read();
    }

    void OnSent(std::size_t) {
        // Must come before `SendQueued`, which returns at once while `sending` is filled.
        sending.reset();
        mailbox->MarkSent();
        SendQueued();
    }

    void End(std::string reason) {
        // Marked before cancelling, so that the aborted operations' handlers find the mailbox
        // Closed and stop.
        mailbox->MarkClosed(std::move(reason));
        resolver.cancel();
        Tcp().close();
    }

    Url url;
    std::shared_ptr<SocketMailbox> mailbox;
    tcp::resolver resolver;
    beast::websocket::stream<Stream, false> socket;
    beast::flat_buffer incoming;
    // Owns the bytes that `async_write` reads, so it must stay untouched until `OnSent`.
    std::optional<SocketMessage> sending;
    bool closing = false;
};

std::shared_ptr<Connection> MakeConnection(asio::io_context& context, const Url& url, std::size_t maxMessageSize,
                                           const std::shared_ptr<SocketMailbox>& mailbox) {
    // Any other scheme gets TLS; the `WebSocket` constructor lets only ws and wss through.
    if (url.scheme == "ws") return std::make_shared<ConnectionOver<PlainStream>>(context, url, maxMessageSize, mailbox);
    // The stream keeps what it needs of the context alive.
    asio::ssl::context tls(asio::ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    tls.set_default_verify_paths();
    return std::make_shared<ConnectionOver<SecureStream>>(context, url, maxMessageSize, mailbox, tls);
}

}  // namespace

struct WebSocket::Link {
    /// Calls `operation` on the socket thread, if the connection still exists by then.
    void Ask(void (Connection::*operation)()) {
        // The slot is copied, so the call still works after the `Link` is gone. `lock` gives null
        // when no connection was made or it has ended.
        asio::post(thread->Context(), [operation, slot = connection] {
            if (const auto live = slot->lock()) std::invoke(operation, *live);
        });
    }

    std::shared_ptr<SocketThread> thread = SocketThread::Shared();
    std::shared_ptr<SocketMailbox> mailbox = std::make_shared<SocketMailbox>();
    /// Filled and read on the socket thread only.
    std::shared_ptr<std::weak_ptr<Connection>> connection = std::make_shared<std::weak_ptr<Connection>>();
};

WebSocket::WebSocket(const std::string& url, std::size_t maxMessageSize) : link(std::make_unique<Link>()) {
    const std::optional<Url> address = Url::Parse(url);
    if (!address || (address->scheme != "ws" && address->scheme != "wss")) {
        link->mailbox->MarkClosed("The address is not a WebSocket address");
        return;
    }
    // Even the making is left to the thread: reading the system's authorities takes longer than a frame.
    asio::io_context& context = link->thread->Context();
    // Captures the mailbox and slot rather than `this`, because the `WebSocket` may be destroyed
    // before this runs.
    asio::post(context, [&context, address, maxMessageSize, mailbox = link->mailbox, slot = link->connection] {
        try {
            const std::shared_ptr<Connection> made = MakeConnection(context, *address, maxMessageSize, mailbox);
            *slot = made;
            made->Connect();
        } catch (const std::exception& error) {
            // An exception leaving the handler would end the thread's function and with it the
            // program.
            mailbox->MarkClosed(error.what());
        }
    });
}

WebSocket::~WebSocket() {
    Log::Guarded("closing a socket", [this] { link->Ask(&Connection::Close); });
}

SocketState WebSocket::State() const {
    return link->mailbox->State();
}

std::string WebSocket::Error() const {
    return link->mailbox->Error();
}

std::optional<SocketMessage> WebSocket::Receive() {
    return link->mailbox->TakeReceived();
}

bool WebSocket::Send(SocketMessage message) {
    if (!link->mailbox->PutOutgoing(std::move(message))) return false;
    // Posted after queueing, so that `SendQueued` finds the message.
    link->Ask(&Connection::SendQueued);
    return true;
}

std::size_t WebSocket::Unsent() const {
    return link->mailbox->Unsent();
}

}  // namespace ludo
