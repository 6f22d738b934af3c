/*
 * Forwards each call to the one WebSocket held, and answers as a closed connection without error
 * or messages while none is held.
 */
#include "session/ludo_wire.h"

namespace ludo {
namespace {

// Keeps no strong reference while it waits, so the wire can drop or replace the socket meanwhile;
// the wait then ends and the answer is false.
TaskOf<bool> SendOver(std::weak_ptr<WebSocket> socket, SocketMessage message) {
    if (const auto live = socket.lock(); !live || !live->Send(std::move(message))) co_return false;
    co_await Until([&] {
        const auto live = socket.lock();
        return !live || live->State() != SocketState::Open || live->Unsent() == 0;
    });
    const auto live = socket.lock();
    co_return live && live->Unsent() == 0;
}

}  // namespace

void LudoWire::Connect(const std::string& address) {
    Dispose();
    socket = std::make_shared<WebSocket>(address);
}

SocketState LudoWire::State() const {
    return socket ? socket->State() : SocketState::Closed;
}

std::string LudoWire::Error() const {
    return socket ? socket->Error() : "";
}

std::optional<SocketMessage> LudoWire::Receive() {
    return socket ? socket->Receive() : std::nullopt;
}

bool LudoWire::Send(SocketMessage message) {
    return socket && socket->Send(std::move(message));
}

TaskOf<bool> LudoWire::SendAsync(SocketMessage message) {
    return SendOver(socket, std::move(message));
}

}  // namespace ludo
