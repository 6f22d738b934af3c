#include "session/channel.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/utf.h"
#include "engine/net/json.h"

namespace ludo {
namespace {

constexpr const char* Pong = R"({"type":"pong"})";

struct Envelope {
    std::string type = "ping";

    void ReadJson(JsonReader& json) { JSON_FIELDS(json, type); }
};

/// A text with the quoted word in it, unless it says that it is something else: a player or a room may be named "ping".
bool IsPing(const SocketMessage& message) {
    if (message.binary || !Contains(message.data, R"("ping")")) return false;
    return ParseJson<Envelope>(message.data).value_or(Envelope{}).type == "ping";
}

}  // namespace

void Channel::Open(std::string socketUrl) {
    address = std::move(socketUrl);
    wire.Connect(address);
    phase = Phase::Connected;
}

void Channel::Close() {
    wire.Dispose();
    address.clear();
    phase = Phase::Idle;
}

std::optional<SocketMessage> Channel::Receive() {
    // Asked first, so that a last message which arrives together with the close is still taken.
    const bool lost = phase == Phase::Connected && wire.State() == SocketState::Closed;
    while (std::optional<SocketMessage> message = wire.Receive()) {
        if (!IsPing(*message)) return message;
        wire.Send({Pong});
    }

    if (lost) OnLost();
    if (phase == Phase::Pausing && Clock::RealNow() >= retryAt) {
        earliestRetry = Clock::RealNow() + rules.spacing;
        Open(address);
    }
    return std::nullopt;
}

void Channel::OnLost() {
    if (const std::string error = wire.Error(); !error.empty() && !rules.logTag.empty()) {
        Log::Warn("{}{}", rules.logTag, error);
    }
    // The closed socket stays until the next one: a send that went out just before the loss has yet to learn so.
    phase = rules.reconnect ? Phase::Pausing : Phase::Idle;
    retryAt = std::max(Clock::RealNow() + rules.pause, earliestRetry);
}

}  // namespace ludo
