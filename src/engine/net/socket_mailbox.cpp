/*
 * Passes messages and connection state between a socket's user and the network thread, with one
 * mutex held in each method. Received and outgoing messages wait in separate queues, oldest first.
 * The `InFlight` token makes `WaitForNetwork` wait while the socket connects or has unsent
 * messages.
 */
#include "engine/net/socket_mailbox.h"

namespace ludo {
namespace {

constexpr std::size_t MaxReceivedSize = 32 << 20;

std::size_t Footprint(const SocketMessage& message) {
    // The struct's own size counts too, so that even a flood of empty messages reaches the limit.
    return sizeof message + message.data.size();
}

std::optional<SocketMessage> TakeFirst(std::deque<SocketMessage>& queue) {
    if (queue.empty()) return std::nullopt;
    SocketMessage first = std::move(queue.front());
    queue.pop_front();
    return first;
}

}  // namespace

SocketState SocketMailbox::State() const {
    const std::lock_guard lock(mutex);
    return state;
}

std::string SocketMailbox::Error() const {
    const std::lock_guard lock(mutex);
    return error;
}

void SocketMailbox::MarkOpen() {
    const std::lock_guard lock(mutex);
    if (state == SocketState::Connecting) state = SocketState::Open;
    inFlight.reset();
}

void SocketMailbox::MarkClosed(std::string reason) {
    const std::lock_guard lock(mutex);
    if (state == SocketState::Closed) return;
    state = SocketState::Closed;
    error = std::move(reason);
    // Only the outgoing queue is dropped; received messages can still be taken.
    outgoing.clear();
    inFlight.reset();
}

bool SocketMailbox::PutReceived(SocketMessage message) {
    const std::lock_guard lock(mutex);
    // Checked before adding, so the total can pass 33,554,432 bytes by one message.
    if (receivedSize > MaxReceivedSize) return false;
    receivedSize += Footprint(message);
    received.push_back(std::move(message));
    return true;
}

std::optional<SocketMessage> SocketMailbox::TakeReceived() {
    const std::lock_guard lock(mutex);
    std::optional<SocketMessage> message = TakeFirst(received);
    if (message) receivedSize -= Footprint(*message);
    return message;
}

bool SocketMailbox::PutOutgoing(SocketMessage message) {
    const std::lock_guard lock(mutex);
    if (state != SocketState::Open) return false;
    outgoing.push_back(std::move(message));
    // Only the step from 0 to 1 takes a token, matching `MarkSent`, which releases it on the step
    // from 1 to 0.
    if (unsent++ == 0) inFlight.emplace();
    return true;
}

std::optional<SocketMessage> SocketMailbox::TakeOutgoing() {
    const std::lock_guard lock(mutex);
    return TakeFirst(outgoing);
}

void SocketMailbox::MarkSent() {
    const std::lock_guard lock(mutex);
    if (--unsent == 0) inFlight.reset();
}

std::size_t SocketMailbox::Unsent() const {
    const std::lock_guard lock(mutex);
    return unsent;
}

}  // namespace ludo
