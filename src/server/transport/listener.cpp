#include "server/transport/listener.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <boost/asio/dispatch.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "server/texts.h"
#include "server/transport/client_address.h"
#include "server/transport/connection_budget.h"
#include "server/transport/framing.h"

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
/// From the connection to the end of its first request's header, on the server's clock: a client sends it at once.
constexpr Millis FirstRequestLimit = 5s;
constexpr auto GoodbyeLimit = 5s;
constexpr auto AcceptRetry = 100ms;
constexpr auto WarningInterval = 1min;
constexpr std::size_t MaxUnsentBytes = 2 << 20;
/// Descriptors that connections leave free: the server has some 16 open when it is idle.
constexpr rlim_t MinKeptDescriptors = 32;
constexpr rlim_t KeptDescriptorsShare = 64;
/// What is read ahead of the parser: a request's header, a chunk's line or the trailer after the last chunk has to fit.
constexpr std::size_t MaxReadAhead = 64 << 10;

/// What a chunk's line may not hold, other than the CR LF that ends it. A tab is no control here.
bool IsControl(char c) {
    return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F;
}

/// The value of the request's last "X-Forwarded-For" line, empty when it has none.
std::string_view LastForwardedLine(const HttpMessage& message) {
    std::string_view header;
    const auto [first, end] = message.equal_range("X-Forwarded-For");
    for (auto line = first; line != end; ++line) header = {line->value().data(), line->value().size()};
    return header;
}

Request ToRequest(HttpMessage& message, const std::optional<asio::ip::address>& peer, bool trustLocalProxy) {
    std::string client = peer ? ClientOf(*peer) : "";
    if (peer && IsTrustedProxy(*peer, trustLocalProxy))
        client = ForwardedFor(LastForwardedLine(message)).value_or(std::move(client));
    const std::string_view target(message.target().data(), message.target().size());
    const std::size_t mark = target.find('?');
    return {.method = message.method() == http::verb::get    ? Request::Method::Get
                      : message.method() == http::verb::post ? Request::Method::Post
                                                             : Request::Method::Other,
            .path = std::string(target.substr(0, mark)),
            .query = std::string(mark == std::string_view::npos ? "" : target.substr(mark + 1)),
            .host = std::string(message[http::field::host]),
            .client = std::move(client),
            .token = std::string(message["X-Player-Token"]),
            .contentType = std::string(message[http::field::content_type]),
            .body = std::move(message.body())};
}

/// `codings` keeps the "Transfer-Encoding" lines that the framing points to.
Framing FramingOf(const http::request_parser<http::string_body>& parser, std::vector<std::string_view>& codings) {
    const HttpMessage& message = parser.get();
    const auto [first, end] = message.equal_range(http::field::transfer_encoding);
    for (auto line = first; line != end; ++line) codings.emplace_back(line->value().data(), line->value().size());
    return {.version = static_cast<int>(message.version()),
            .transferEncodings = codings,
            .hasContentLength = message.count(http::field::content_length) > 0,
            .chunked = parser.chunked(),
            .hostLines = static_cast<int>(message.count(http::field::host))};
}

/// A trouble that can come thousands of times a second, logged at most once a minute with how often it came.
class RareWarning {
public:
    explicit RareWarning(std::string_view trouble) : what(trouble) {}

    /// `detail` is logged when this time is.
    void Count(std::string_view detail) {
        ++times;
        lastDetail = detail;
        ReportIfDue();
    }

    void ReportIfDue() {
        const Steady::time_point now = Steady::now();
        if (times == 0 || now < nextReport) return;
        Log::Warn("[Server] {}: {} ({} since the last report)", what, lastDetail,
                  times == 1 ? "once" : fmt::format("{} times", times));
        times = 0;
        nextReport = now + WarningInterval;
    }

private:
    std::string_view what;
    std::string lastDetail;
    int times = 0;
    Steady::time_point nextReport;
};

/// Lives as long as one of its reads or writes is under way.
class SocketSession final : public Socket, public std::enable_shared_from_this<SocketSession> {
public:
    explicit SocketSession(Executor loopExecutor) : executor(std::move(loopExecutor)) {}

    void Start(TcpSocket connection, const HttpMessage& upgrade, Admission granted, Place heldPlace) {
        admission = std::move(granted);
        place = std::move(heldPlace);
        stream.emplace(std::move(connection));
        stream->set_option(websocket::stream_base::timeout{GoodbyeLimit, IdleLimit, /*keep_alive_pings=*/true});
        stream->read_message_max(admission.maxMessageSize);
        stream->auto_fragment(false);
        // Called within a read, which keeps the session alive.
        stream->control_callback([this](websocket::frame_type kind, beast::string_view) {
            if (kind == websocket::frame_type::close && !IsCloseCode(stream->reason().code)) {
                Refuse(websocket::close_code::protocol_error);
            }
        });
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

    /// Whether a peer may close with this code. The stream itself refuses those below 3000 that the protocol keeps,
    /// but would echo any above.
    static bool IsCloseCode(std::uint16_t code) {
        return code == websocket::close_code::none || (code >= 1000 && code <= 4999);
    }

    /// Closes at once with `code`, sending nothing more. The stream would otherwise answer a close with its code.
    void Refuse(websocket::close_code code) {
        closing = true;
        // A message that is being written stays until its write ends.
        outbox.erase(writing && !outbox.empty() ? outbox.begin() + 1 : outbox.begin(), outbox.end());
        SayGoodbye(code);
    }

    /// Once only: the stream takes no second close.
    void SayGoodbye(websocket::close_code code) {
        if (std::exchange(saidGoodbye, true)) return;
        writing = true;
        stream->async_close(code, [self = shared_from_this()](Error) {});
    }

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
        if (outbox.empty()) return SayGoodbye(websocket::close_code::normal);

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
    Place place;
    beast::flat_buffer inbox;
    std::deque<Outgoing> outbox;
    std::size_t unsentBytes = 0;
    /// The handshake counts as a write.
    bool writing = true;
    bool closing = false;
    bool saidGoodbye = false;
};

/// One connection's requests, one after another.
class HttpSession final : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(TcpSocket connection, const asio::ip::address& from, Service& served, bool trustLocalProxy)
        : stream(std::move(connection)), service(served), trustProxy(trustLocalProxy), peer(from) {}

    void Start(Place heldPlace) {
        place = std::move(heldPlace);
        ReadHeader();
        Watch();
    }

    /// Whether its first request's header has come.
    bool Heard() const { return heard; }
    void HangUpUnlessHeard() {
        if (!heard) beast::close_socket(stream);
    }
    void HangUp() { beast::close_socket(stream); }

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
        headerAlone.reset();
        askedHead = false;
        deadline = Steady::now() + IdleLimit;
        http::async_read_header(stream, buffer, *parser, [self = shared_from_this()](Error error, std::size_t) {
            error ? self->Fail(error) : self->CheckHeader();
        });
    }

    void CheckHeader() {
        heard = true;
        place->Transfer();
        const HttpMessage& message = parser->get();
        askedHead = message.method() == http::verb::head;
        std::vector<std::string_view> codings;
        if (const auto refusal = FramingRefusal(FramingOf(*parser, codings))) return Refuse(*refusal);
        const std::size_t limit = service.BodyLimit({message.target().data(), message.target().size()});
        if (parser->content_length().value_or(0) > limit) return Fail(http::error::body_limit);
        parser->body_limit(limit);
        chunkAllowance = limit;
        if (parser->chunked()) {
            parser->on_chunk_header(countChunk);
            headerAlone = message.base();
        }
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
        place->Serve();
        HttpMessage& message = parser->get();
        if (headerAlone) message.base() = *std::exchange(headerAlone, std::nullopt);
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
        socket->Start(std::move(stream), message, std::get<Admission>(std::move(verdict)), std::move(place));
    }

    void Fail(Error error) {
        const bool malformed = error.category() == Error(http::error::bad_target).category() &&
                               error != http::error::end_of_stream && error != http::error::partial_message;
        if (!malformed) return;
        const bool tooLarge = error == http::error::body_limit || error == http::error::header_limit ||
                              error == http::error::buffer_overflow;
        Refuse(tooLarge ? Refusals::TooLarge : Refusals::Malformed);
    }

    /// What is left unread may be anything, so the connection closes after the refusal.
    void Refuse(const Refusal& refusal) {
        keepAlive = false;
        Write(Response::Refuse(refusal));
    }

    void Write(Response response) {
        place->Transfer();
        const auto reason = http::obsolete_reason(http::int_to_status(response.status));
        body = response.sharedBody ? response.sharedBody : std::make_shared<std::string>(std::move(response.body));
        head = fmt::format(
            "HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nCache-Control: no-store\r\nConnection: "
            "{}\r\n\r\n",
            response.status, std::string_view(reason.data(), reason.size()), response.contentType, body->size(),
            keepAlive ? "keep-alive" : "close");
        deadline = Steady::now() + IdleLimit;
        // The answer to a HEAD has a header alone: its client reads no content after it, and would take what came for
        // the start of the next answer.
        const std::array<asio::const_buffer, 2> parts{asio::buffer(head),
                                                      askedHead ? asio::const_buffer() : asio::buffer(*body)};
        asio::async_write(stream, parts, [self = shared_from_this()](Error error, std::size_t) {
            self->body.reset();
            if (error) return;
            if (!self->keepAlive) return self->SayGoodbye();
            self->place->Wait();
            self->ReadHeader();
        });
    }

    /// Closing with unread input would reset the connection, and the peer would never see the response.
    void SayGoodbye() {
        buffer.consume(buffer.size());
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
    Place place;
    bool heard = false;
    asio::steady_timer watchdog{stream.get_executor()};
    Steady::time_point deadline;
    beast::flat_buffer buffer{MaxReadAhead};
    std::optional<http::request_parser<http::string_body>> parser;
    /// The header of a chunked request as it was before its body. The parser adds the fields of the trailer after the
    /// body to the header's, but the client alone wrote those, even behind a proxy that adds its own lines to the
    /// header: a forwarded address there would stand last, where the proxy's should.
    std::optional<http::request_header<>> headerAlone;
    /// What is left of the body's limit. A chunk's extensions count toward it, else one byte of body could bring any
    /// amount of them.
    std::uint64_t chunkAllowance = 0;
    std::function<void(std::uint64_t, beast::string_view, Error&)> countChunk =
        [this](std::uint64_t size, beast::string_view extensions, Error& error) {
            // The parser lets a quoted extension hold any byte up to the line's CR LF, a bare LF too, where a proxy
            // that ends the line there would take the rest of it for the chunk's data.
            if (std::ranges::any_of(extensions, IsControl)) {
                error = http::error::bad_chunk_extension;
                return;
            }
            const std::uint64_t spent = size + extensions.size();
            if (spent > chunkAllowance) error = http::error::body_limit;
            chunkAllowance -= std::min(spent, chunkAllowance);
        };
    std::string head;
    std::shared_ptr<const std::string> body;
    bool keepAlive = false;
    bool askedHead = false;
};

}  // namespace

struct Listener::Loop {
    Loop(const Tcp::endpoint& endpoint, bool trustLocalProxy)
        : trustProxy(trustLocalProxy), acceptor(context, endpoint) {
        acceptor.native_non_blocking(true);
    }

    ~Loop() {
        if (spare >= 0) close(spare);
    }

    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    void Accept() {
        acceptor.async_accept(context, [this](Error error, TcpSocket connection) {
            if (error) return Shed(error);
            Admit(std::move(connection));
            Accept();
        });
    }

    /// Out of descriptors, most likely, before the budget's places ran out. Waiting connections would hang until
    /// their clients gave up, and accepting again at once would spin; the spare descriptor makes room to take the
    /// oldest, which takes the place of a connection that waits, or is closed.
    void Shed(const Error& error) {
        shortage.Count(error.message());
        bool shed = false;
        if (spare >= 0) {
            close(spare);
            const int taken = accept4(acceptor.native_handle(), nullptr, nullptr, SOCK_CLOEXEC);
            shed = taken >= 0;
            if (shed) {
                Error refused;
                TcpSocket connection(context);
                connection.assign(acceptor.local_endpoint().protocol(), taken, refused);
                refused ? static_cast<void>(close(taken)) : Admit(std::move(connection), /*outOfDescriptors=*/true);
            }
            spare = OpenSpare();
        }
        if (shed) return Accept();
        acceptPause.expires_after(AcceptRetry);
        acceptPause.async_wait([this](Error) { Accept(); });
    }

    void Admit(TcpSocket connection, bool outOfDescriptors = false) {
        Error error;
        const Tcp::endpoint remote = connection.remote_endpoint(error);
        if (error) return;
        connection.set_option(Tcp::no_delay(true), error);
        const auto session =
            std::make_shared<HttpSession>(std::move(connection), remote.address(), *service, trustProxy);
        const std::string client = ClientOf(remote.address());
        budget->SetCapacity(PlacesForDescriptors());
        // A proxy holds the connections of all its players, so no cap of one address fits it.
        auto entry = budget->Enter(
            client,
            [weak = std::weak_ptr(session)] {
                if (const auto waiting = weak.lock()) waiting->HangUp();
            },
            IsTrustedProxy(remote.address(), trustProxy), outOfDescriptors);
        using enum ConnectionBudget::Verdict;
        if (entry.verdict == Crowded) return crowded.Count(client);
        if (entry.verdict == Full) return cramped.Count(client + " was turned away");
        if (entry.verdict == MadeRoom) cramped.Count(fmt::format("{} gave way to {}", entry.displaced, client));
        newcomers.push_back({now + FirstRequestLimit, ticks, session});
        session->Start(std::move(entry.place));
    }

    /// Leaves descriptors for the database, the catalogs' files and whatever else the server opens.
    static int PlacesForDescriptors() {
        rlimit files{};
        if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY)
            return std::numeric_limits<int>::max();
        const rlim_t kept = MinKeptDescriptors + files.rlim_cur / KeptDescriptorsShare;
        return static_cast<int>(
            std::min<rlim_t>(files.rlim_cur - std::min(kept, files.rlim_cur), std::numeric_limits<int>::max()));
    }

    void KeepTicking() {
        ticker.expires_after(TickInterval);
        ticker.async_wait([this](Error) {
            KeepTicking();
            now = service->Tick();
            ++ticks;
            // Another thread may have taken the descriptor that a shed gave back before the spare could take it again.
            if (spare < 0) spare = OpenSpare();
            HangUpOnTheSilent();
            shortage.ReportIfDue();
            crowded.ReportIfDue();
            cramped.ReportIfDue();
        });
    }

    /// The deadlines come in the order of the connections, so the queue is looked at from its front only. A connection
    /// also lives through one whole tick, so that what its client sent at once is read even while a manual clock leaps
    /// ahead of the time that `now` had when it came.
    void HangUpOnTheSilent() {
        while (!newcomers.empty()) {
            const auto session = newcomers.front().session.lock();
            const bool due = newcomers.front().deadline <= now && newcomers.front().tick + 1 < ticks;
            if (session && !session->Heard() && !due) return;
            if (session && due) session->HangUpUnlessHeard();
            newcomers.pop_front();
        }
    }

    static int OpenSpare() { return open("/dev/null", O_RDONLY | O_CLOEXEC); }

    void Run() {
        while (!context.stopped()) Log::Guarded("the server's network thread", [this] { context.run(); });
    }

    struct Newcomer {
        Time deadline;
        /// The tick before which it came.
        std::uint64_t tick;
        std::weak_ptr<HttpSession> session;
    };

    Service* service = nullptr;
    bool trustProxy;
    Time now;
    /// How many ticks have run.
    std::uint64_t ticks = 0;
    std::deque<Newcomer> newcomers;
    const std::shared_ptr<ConnectionBudget> budget = std::make_shared<ConnectionBudget>();
    RareWarning shortage{
        "Cannot accept connections, for want of descriptors most likely, so each newcomer takes the place of a "
        "connection that waits, or is closed"};
    RareWarning cramped{
        "Near the descriptor limit, every place for a connection is taken, so each newcomer takes the place of the one "
        "that waited longest of the address that holds the most, or is closed"};
    RareWarning crowded{"An address holds all its connections, so its new ones are closed at once"};
    int spare = OpenSpare();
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
    loop->now = service.Tick();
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
