#include "server/transport/listener.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <limits>
#include <optional>
#include <thread>

#include <boost/asio/dispatch.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "engine/core/log.h"
#include "server/texts.h"

namespace ludo::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using namespace std::chrono_literals;
using Tcp = asio::ip::tcp;
using Executor = asio::io_context::executor_type;
using TcpSocket = asio::basic_stream_socket<Tcp, Executor>;
using Steady = std::chrono::steady_clock;
using Error = beast::error_code;
using HttpMessage = http::request<http::string_body>;

constexpr auto TickInterval = 50ms;
/// For one request with the pause before it, and for a socket that answers no ping.
constexpr auto IdleLimit = 90s;
constexpr auto GoodbyeLimit = 5s;
constexpr auto AcceptRetry = 100ms;
constexpr std::size_t MaxUnsentBytes = 2 << 20;

/// An address of IPv4 mapped into IPv6 is the IPv4 one.
std::string ClientOf(const asio::ip::address& address) {
    if (address.is_v4()) return address.to_string();
    const asio::ip::address_v6 v6 = address.to_v6();
    if (v6.is_v4_mapped()) return asio::ip::make_address_v4(asio::ip::v4_mapped, v6).to_string();
    asio::ip::address_v6::bytes_type network = v6.to_bytes();
    std::fill(network.begin() + network.size() / 2, network.end(), 0);
    return asio::ip::address_v6(network).to_string() + "/64";
}

/// The proxy appends the address that it was reached from, so only the last one can be trusted.
std::optional<asio::ip::address> ForwardedFor(const HttpMessage& message) {
    const std::string_view header(message["X-Forwarded-For"].data(), message["X-Forwarded-For"].size());
    const std::string_view last = header.substr(header.rfind(',') + 1);
    const std::size_t start = last.find_first_not_of(' ');
    if (start == std::string_view::npos) return std::nullopt;
    Error error;
    const auto address = asio::ip::make_address(last.substr(start, last.find_last_not_of(' ') + 1 - start), error);
    return error ? std::nullopt : std::optional(address);
}

Request ToRequest(HttpMessage& message, const std::optional<asio::ip::address>& peer, bool trustLocalProxy) {
    std::optional<asio::ip::address> client = peer;
    if (trustLocalProxy && peer && peer->is_loopback()) client = ForwardedFor(message).value_or(*peer);
    const std::string_view target(message.target().data(), message.target().size());
    const std::size_t mark = target.find('?');
    return {.method = message.method() == http::verb::get    ? Request::Method::Get
                      : message.method() == http::verb::post ? Request::Method::Post
                                                             : Request::Method::Other,
            .path = std::string(target.substr(0, mark)),
            .query = std::string(mark == std::string_view::npos ? "" : target.substr(mark + 1)),
            .host = std::string(message[http::field::host]),
            .client = client ? ClientOf(*client) : "",
            .token = std::string(message["X-Player-Token"]),
            .contentType = std::string(message[http::field::content_type]),
            .body = std::move(message.body())};
}

/// Lives as long as one of its reads or writes is under way.
class SocketSession final : public Socket, public std::enable_shared_from_this<SocketSession> {
public:
    explicit SocketSession(Executor loopExecutor) : executor(std::move(loopExecutor)) {}

    void Start(TcpSocket connection, const HttpMessage& upgrade, Admission granted) {
        admission = std::move(granted);
        stream.emplace(std::move(connection));
        stream->set_option(websocket::stream_base::timeout{GoodbyeLimit, IdleLimit, /*keep_alive_pings=*/true});
        stream->read_message_max(admission.maxMessageSize);
        stream->auto_fragment(false);
        stream->async_accept(upgrade, [self = shared_from_this()](Error error) {
            if (error) return;
            self->Read();
            self->WriteNext();
        });
    }

    void Send(Message message, Format format) override {
        asio::post(executor, [self = shared_from_this(), outgoing = Outgoing{std::move(message), format}] {
            self->Queue(outgoing);
        });
    }

    void Close() override {
        asio::post(executor, [self = shared_from_this()] {
            self->closing = true;
            if (!self->writing) self->WriteNext();
        });
    }

private:
    struct Outgoing {
        Message message;
        Format format;
    };

    void Queue(const Outgoing& outgoing) {
        if (closing) return;
        unsentBytes += outgoing.message->size();
        if (unsentBytes > MaxUnsentBytes) return Cut();
        outbox.push_back(outgoing);
        if (!writing) WriteNext();
    }

    void WriteNext() {
        writing = !outbox.empty() || closing;
        if (!writing) return;
        if (outbox.empty())
            return stream->async_close(websocket::close_code::normal, [self = shared_from_this()](Error) {});

        stream->binary(outbox.front().format == Format::Binary);
        stream->async_write(asio::buffer(*outbox.front().message),
                            [self = shared_from_this()](Error error, std::size_t) {
                                if (error) return self->Cut();
                                self->unsentBytes -= self->outbox.front().message->size();
                                self->outbox.pop_front();
                                self->WriteNext();
                            });
    }

    void Read() {
        stream->async_read(inbox, [self = shared_from_this()](Error error, std::size_t) {
            if (error) return self->Cut();
            self->Deliver();
            self->Read();
        });
    }

    void Deliver() {
        if (stream->got_binary() && admission.onBinary && !closing) {
            admission.onBinary({static_cast<const char*>(inbox.data().data()), inbox.size()});
        }
        inbox.clear();
        inbox.shrink_to_fit();
    }

    void Cut() {
        closing = writing = true;
        if (stream) beast::close_socket(stream->next_layer());
    }

    Executor executor;
    std::optional<websocket::stream<TcpSocket, /*deflateSupported=*/false>> stream;
    Admission admission;
    beast::flat_buffer inbox;
    std::deque<Outgoing> outbox;
    std::size_t unsentBytes = 0;
    /// The handshake counts as a write.
    bool writing = true;
    bool closing = false;
};

/// One connection's requests, one after another.
class HttpSession final : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(TcpSocket connection, Service& served, bool trustLocalProxy)
        : stream(std::move(connection)), service(served), trustProxy(trustLocalProxy) {
        Error error;
        const asio::ip::address address = stream.remote_endpoint(error).address();
        if (!error) peer = address;
    }

    void Start() {
        ReadHeader();
        Watch();
    }

private:
    /// One timer that looks at `deadline` when it runs out costs far less than setting one for each request.
    void Watch() {
        watchdog.expires_at(deadline);
        watchdog.async_wait([weak = weak_from_this()](Error error) {
            const auto self = weak.lock();
            if (error || !self) return;
            Steady::now() < self->deadline ? self->Watch() : beast::close_socket(self->stream);
        });
    }

    void ReadHeader() {
        // The limit depends on the path, which is not known yet.
        parser.emplace().body_limit(std::numeric_limits<std::uint64_t>::max());
        deadline = Steady::now() + IdleLimit;
        http::async_read_header(stream, buffer, *parser, [self = shared_from_this()](Error error, std::size_t) {
            error ? self->Fail(error) : self->CheckHeader();
        });
    }

    void CheckHeader() {
        const HttpMessage& message = parser->get();
        const std::size_t limit = service.BodyLimit({message.target().data(), message.target().size()});
        if (parser->content_length().value_or(0) > limit) return Fail(http::error::body_limit);
        parser->body_limit(limit);
        if (!beast::iequals(message[http::field::expect], "100-continue")) return ReadBody();

        static constexpr std::string_view Continue = "HTTP/1.1 100 Continue\r\n\r\n";
        asio::async_write(stream, asio::buffer(Continue), [self = shared_from_this()](Error error, std::size_t) {
            if (!error) self->ReadBody();
        });
    }

    void ReadBody() {
        if (parser->is_done()) return Dispatch();
        http::async_read(stream, buffer, *parser, [self = shared_from_this()](Error error, std::size_t) {
            error ? self->Fail(error) : self->Dispatch();
        });
    }

    void Dispatch() {
        HttpMessage& message = parser->get();
        keepAlive = message.keep_alive();
        if (websocket::is_upgrade(message)) return Upgrade(message);
        service.Serve(ToRequest(message, peer, trustProxy), [self = shared_from_this()](Response response) {
            asio::dispatch(self->stream.get_executor(),
                           [self, ready = std::move(response)]() mutable { self->Write(std::move(ready)); });
        });
    }

    void Upgrade(HttpMessage& message) {
        const auto socket = std::make_shared<SocketSession>(stream.get_executor());
        auto verdict = service.Admit(ToRequest(message, peer, trustProxy), socket);
        if (auto* refusal = std::get_if<Response>(&verdict)) return Write(*refusal);
        socket->Start(std::move(stream), message, std::get<Admission>(std::move(verdict)));
    }

    void Fail(Error error) {
        const bool malformed = error.category() == Error(http::error::bad_target).category() &&
                               error != http::error::end_of_stream && error != http::error::partial_message;
        if (!malformed) return;
        keepAlive = false;
        const bool tooLarge = error == http::error::body_limit || error == http::error::header_limit;
        Write(Response::Refuse(tooLarge ? Refusals::TooLarge : Refusals::Malformed));
    }

    void Write(Response response) {
        const auto reason = http::obsolete_reason(http::int_to_status(response.status));
        body = response.sharedBody ? response.sharedBody : std::make_shared<std::string>(std::move(response.body));
        head = fmt::format(
            "HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nCache-Control: no-store\r\nConnection: "
            "{}\r\n\r\n",
            response.status, std::string_view(reason.data(), reason.size()), response.contentType, body->size(),
            keepAlive ? "keep-alive" : "close");
        deadline = Steady::now() + IdleLimit;
        const std::array<asio::const_buffer, 2> parts{asio::buffer(head), asio::buffer(*body)};
        asio::async_write(stream, parts, [self = shared_from_this()](Error error, std::size_t) {
            self->body.reset();
            if (!error) self->keepAlive ? self->ReadHeader() : self->SayGoodbye();
        });
    }

    /// Closing with unread input would reset the connection, and the peer would never see the response.
    void SayGoodbye() {
        Error ignored;
        stream.shutdown(Tcp::socket::shutdown_send, ignored);
        deadline = Steady::now() + GoodbyeLimit;
        Watch();
        Drain();
    }

    void Drain() {
        constexpr std::size_t Gulp = 16 << 10;
        stream.async_read_some(buffer.prepare(Gulp), [self = shared_from_this()](Error error, std::size_t) {
            if (!error) self->Drain();
        });
    }

    TcpSocket stream;
    Service& service;
    bool trustProxy;
    std::optional<asio::ip::address> peer;
    asio::steady_timer watchdog{stream.get_executor()};
    Steady::time_point deadline;
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    std::string head;
    std::shared_ptr<const std::string> body;
    bool keepAlive = false;
};

}  // namespace

struct Listener::Loop {
    Loop(const Tcp::endpoint& endpoint, bool trustLocalProxy)
        : trustProxy(trustLocalProxy), acceptor(context, endpoint) {}

    void Accept() {
        acceptor.async_accept(context, [this](Error error, TcpSocket connection) {
            if (error) {
                // Out of descriptors, most likely: accepting again at once would spin.
                Log::Warn("[Server] Cannot accept a connection: {}", error.message());
                acceptPause.expires_after(AcceptRetry);
                return acceptPause.async_wait([this](Error) { Accept(); });
            }
            connection.set_option(Tcp::no_delay(true), error);
            Accept();
            std::make_shared<HttpSession>(std::move(connection), *service, trustProxy)->Start();
        });
    }

    void KeepTicking() {
        ticker.expires_after(TickInterval);
        ticker.async_wait([this](Error) {
            KeepTicking();
            service->Tick();
        });
    }

    void Run() {
        while (!context.stopped()) Log::Guarded("the server's network thread", [this] { context.run(); });
    }

    Service* service = nullptr;
    bool trustProxy;
    asio::io_context context{1};
    Tcp::acceptor acceptor;
    asio::steady_timer acceptPause{context};
    asio::steady_timer ticker{context};
    int port = acceptor.local_endpoint().port();
    std::thread thread;
};

Listener::Listener(const std::string& host, int port, bool trustLocalProxy) {
    try {
        asio::io_context lookup;
        const auto found = Tcp::resolver(lookup).resolve(host, std::to_string(port), Tcp::resolver::passive);
        loop = std::make_unique<Loop>(found.begin()->endpoint(), trustLocalProxy);
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}: {}", host, port, error.code().message()));
    }
}

Listener::~Listener() {
    Stop();
}

void Listener::Start(Service& service) {
    loop->service = &service;
    loop->Accept();
    loop->KeepTicking();
    loop->thread = std::thread(&Loop::Run, loop.get());
}

void Listener::Stop() {
    loop->context.stop();
    if (loop->thread.joinable()) loop->thread.join();
}

int Listener::Port() const {
    return loop->port;
}

}  // namespace ludo::server
