/*
 * Speaks HTTP/1.1 over one blocking socket that is kept between requests. Send and Upgrade only
 * build the text; Exchange opens the socket if need be, writes the request and reads one whole
 * reply. Failed system calls go through Check, which turns errno into an exception.
 */
#include "scripted_player/connection.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ludo {
namespace {

void Check(bool succeeded, const char* action) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), action);
}

}  // namespace

JsonView ServerReply::Json() const {
    // Only 200 passes, so the 101 of a successful Upgrade would throw here as well.
    if (!Ok()) throw std::runtime_error(fmt::format("Refused with {}: {}", status, body));
    return JsonView(body);
}

void Connection::Open() {
    Close();
    descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const timeval patience{.tv_sec = 30};
    // After 30 seconds without data recv fails, and Receive throws instead of blocking the test
    // for good.
    setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sockaddr_in from{.sin_family = AF_INET};
    Check(inet_pton(AF_INET, source.c_str(), &from.sin_addr) == 1, "read the address to connect from");
    // The port in from is 0, so the system picks a free one; binding before connect makes the
    // server see source as the caller's address.
    Check(bind(descriptor, reinterpret_cast<const sockaddr*>(&from), sizeof from) == 0, "bind");
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    Check(connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0, "connect");
}

void Connection::Close() {
    if (descriptor >= 0) close(descriptor);
    descriptor = -1;
}

bool Connection::IsOpen() const {
    char byte = 0;
    // Peeks without blocking or consuming. Only "nothing to read yet" counts as open: 0 means that
    // the server has closed, and leftover bytes also give false, so that Exchange starts on a
    // fresh socket and cannot take them for its reply.
    return descriptor >= 0 && recv(descriptor, &byte, 1, MSG_PEEK | MSG_DONTWAIT) < 0 && errno == EAGAIN;
}

void Connection::Receive(std::string& bytes) const {
    std::array<char, 8192> buffer;
    const ssize_t count = recv(descriptor, buffer.data(), buffer.size(), 0);
    Check(count > 0, "receive");
    bytes.append(buffer.data(), count);
}

ServerReply Connection::Exchange(std::string_view request) {
    if (!IsOpen()) Open();
    while (!request.empty()) {
        // send may take only part of the request, hence the loop. MSG_NOSIGNAL turns a connection
        // closed by the server into an error instead of a signal that would end the process.
        const ssize_t count = send(descriptor, request.data(), request.size(), MSG_NOSIGNAL);
        Check(count > 0, "send");
        request.remove_prefix(count);
    }

    constexpr std::string_view HeaderEnd = "\r\n\r\n";
    constexpr std::string_view LengthHeader = "Content-Length: ";
    std::string bytes;
    while (bytes.find(HeaderEnd) == std::string::npos) Receive(bytes);
    const std::string header = bytes.substr(0, bytes.find(HeaderEnd) + HeaderEnd.size());
    const std::size_t lengthAt = header.find(LengthHeader);
    // A reply without the header is taken to have no body, as with the 101 of a handshake.
    const std::size_t length =
        lengthAt == std::string::npos ? 0 : std::stoul(header.substr(lengthAt + LengthHeader.size()));
    while (bytes.size() < header.size() + length) Receive(bytes);

    if (header.find("Connection: close") != std::string::npos) Close();
    // For "HTTP/1.1 200 OK" the text from the first space on is " 200 OK"; stoi skips the space
    // and stops after the digits.
    return {std::stoi(header.substr(header.find(' '))), bytes.substr(header.size(), length)};
}

ServerReply Connection::Send(std::string_view method, std::string_view target, std::string_view headers,
                             std::string_view body) {
    return Exchange(fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n{}Content-Length: {}\r\n\r\n{}", method,
                                target, port, headers, body.size(), body));
}

ServerReply Connection::Upgrade(std::string_view target) {
    return Send("GET", target,
                "Connection: Upgrade\r\nUpgrade: websocket\r\nSec-WebSocket-Version: 13\r\n"
                "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n");
}

}  // namespace ludo
