/*
 * Relays bytes between clients and a server on the loopback, and spoils some of them on the way.
 * `Pump` runs everything: it accepts clients, `Receive` turns each read into a numbered piece
 * queued at the opposite end, and `Deliver` sends the pieces that are due. Faults are drawn at
 * reading time and take effect at delivery, so a cut or a close keeps its place behind earlier
 * bytes. A link with a cut end is removed whole, which closes both its sockets.
 */
#include "mischief/bad_line.h"

#include <algorithm>
#include <deque>
#include <system_error>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/clock.h"
#include "engine/net/network.h"

namespace ludo {
namespace {

using namespace std::chrono_literals;

sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

}  // namespace

/// One socket of a link, and what is on its way there.
struct BadLine::End {
    struct Piece {
        std::string bytes;
        double due = 0;
        // Counts reads over all links, which lets `Deliver` notice a piece that was overtaken on
        // another connection.
        int number = 0;
        bool thenCut = false;
        bool held = false;
    };

    explicit End(int descriptor) : socket(descriptor) {
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    // The end owns its descriptor, so links are built in place in the list. A copy would close the
    // socket under the original when it went.
    ~End() { close(socket); }

    int socket;
    /// The server's port while this end has not yet connected to it: it does so with the first piece it is given, so
    /// that a request held at the line is not a silent connection at the server meanwhile.
    int connectTo = 0;
    std::deque<Piece> coming;
    /// Nothing more is read from it.
    bool silent = false;
    bool channel = false;
    bool cut = false;
    /// It is the server's end of its link.
    bool server = false;
};

struct BadLine::Link {
    Link(int clientSocket, int serverSocket) : client(clientSocket), server(serverSocket) {}

    End client, server;
};

BadLine::BadLine(int serverPort, int seed)
    : upstreamPort(serverPort), random(seed), listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    // Port 0 lets the system pick a free one, and `getsockname` then tells which.
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot listen");
    }
    port = ntohs(address.sin_port);
}

BadLine::~BadLine() {
    close(listener);
}

std::string BadLine::Origin() const {
    return fmt::format("http://127.0.0.1:{}", port);
}

void BadLine::Pump() {
    // A request that nothing holds up is through in this many rounds, unless the machine is very busy.
    constexpr int RoundsWhileHolding = 4;
    for (int round = 0;; ++round) {
        Accept();
        for (Link& link : links) {
            // The request is read and delivered before the reply is looked for, so an undelayed
            // piece crosses the line within one round.
            Receive(link.client, link.server, toServer);
            Deliver(link.server);
            Receive(link.server, link.client, toClient);
            Deliver(link.client);
        }
        // Done after the loop, since erasing a link inside it would pull the list from under the
        // iteration. Pieces still queued on a cut link are lost with it.
        links.remove_if([](const Link& link) { return link.client.cut || link.server.cut; });
        if (WaitForNetwork(0ms) || (round >= RoundsWhileHolding && Holding())) return;
        std::this_thread::sleep_for(50us);
    }
}

void BadLine::CutChannels() {
    tally.channelsCut += links.remove_if([](const Link& link) { return link.client.channel; });
}

void BadLine::Accept() {
    for (int client; (client = accept(listener, nullptr, nullptr)) >= 0;) {
        End& server = links.emplace_back(client, socket(AF_INET, SOCK_STREAM, 0)).server;
        server.connectTo = upstreamPort;
        server.server = true;
    }
}

void BadLine::Receive(End& from, End& to, const Faults& faults) {
    // An end that is yet to connect has no peer, and the error from `recv` would be taken for a
    // closed connection.
    if (from.silent || from.connectTo) return;
    char buffer[1 << 16];
    const ssize_t size = recv(from.socket, buffer, sizeof buffer, MSG_DONTWAIT);
    if (size < 0 && errno == EAGAIN) return;

    // The piece starts out as a cut, and only an unharmed read clears that. An end of stream or an
    // error therefore passes through the queue as an empty piece that cuts.
    End::Piece& piece = to.coming.emplace_back(End::Piece{.number = ++piecesSeen, .thenCut = true});
    // Truncation is drawn only when the drop has missed: with both at 0.1, a piece is truncated
    // with a chance of 0.09.
    if (size > 0 && random.Value() < faults.drop) {
        ++tally.dropped;
    } else if (size > 0 && random.Value() < faults.truncate) {
        ++tally.truncated;
        piece.bytes.assign(buffer, random.Below(static_cast<int>(size)));
    } else if (size > 0) {
        piece.bytes.assign(buffer, size);
        piece.thenCut = false;
    }
    if (random.Value() < faults.delay) {
        ++tally.delayed;
        piece.due = Clock::Now() + random.Range(0, faults.longestDelay);
    }
    const std::string_view firstLine = std::string_view{piece.bytes}.substr(0, piece.bytes.find("\r\n"));
    piece.held = !holdRequests.empty() && firstLine.find(holdRequests) != std::string_view::npos;
    from.silent = piece.thenCut;
    from.channel |= piece.bytes.starts_with("GET /ws/");
}

void BadLine::Deliver(End& to) {
    // Stops at the first piece that is not due, even if later ones are, because bytes on one
    // connection must stay in order.
    for (; !to.cut && !to.coming.empty() && to.coming.front().due <= Clock::Now(); to.coming.pop_front()) {
        const End::Piece& piece = to.coming.front();
        if (piece.held && !holdRequests.empty()) return;
        // If piece 7 has gone out on another link while 5 was delayed, 5 counts as overtaken when
        // it goes.
        if (piece.number < latestDelivered) ++tally.overtaken;
        latestDelivered = std::max(latestDelivered, piece.number);
        if (to.connectTo) {
            // Setting `connectTo` to zero also lets `Receive` start reading the server's replies.
            const sockaddr_in address = Loopback(std::exchange(to.connectTo, 0));
            to.cut = connect(to.socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0;
            if (to.cut) return;
        }
        // Without `MSG_NOSIGNAL`, writing to a peer that has hung up would raise a signal that
        // ends the process. Here it just cuts the link.
        to.cut = send(to.socket, piece.bytes.data(), piece.bytes.size(), MSG_NOSIGNAL) < 0 || piece.thenCut;
        if (to.server) reachedServer += piece.bytes;
    }
}

bool BadLine::Holding() const {
    return std::ranges::any_of(links,
                               [](const Link& link) { return link.client.coming.size() + link.server.coming.size(); });
}

}  // namespace ludo
