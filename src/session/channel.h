#pragma once

#include <optional>
#include <string>

#include "session/ludo_wire.h"

namespace ludo {

/// How one channel differs from another. Times are seconds of real time.
struct ChannelRules {
    /// A failed connection is logged as a warning that begins with this, such as "[LudoNet] ". Empty: never logged.
    std::string logTag;
    /// Connect again after every loss, until the channel is closed.
    bool reconnect = false;
    /// From a loss to the next attempt.
    double pause = 0;
    /// The least time between two attempts to reconnect.
    double spacing = 0;
};

/// Keeps a WebSocket to the game server alive: answers its pings and reconnects as the rules say.
/// Its owner drains it every frame, which is also when that work is done:
///
///     Channel presence{{.reconnect = true, .pause = 2}};
///     presence.Open(ServerAddress::SocketUrl("/ws/presence?token=" + UrlEscape(SignIn::token)));
///     ...
///     while (const auto message = presence.Receive()) Apply(message->data);
///
/// Addresses carry the player's token: never log them.
class Channel {
public:
    explicit Channel(ChannelRules channelRules) : rules(std::move(channelRules)) {}

    /// Connects, in place of any connection there is.
    void Open(std::string socketUrl);
    /// Disconnects for good and drops the messages not yet taken. Safe inside the draining loop.
    void Close();

    /// The next whole message that is not a ping.
    std::optional<SocketMessage> Receive();

    /// `Closed` also between two connections.
    SocketState State() const { return wire.State(); }
    /// Tells whether the message went out; false at once unless the state is `Open`.
    TaskOf<bool> Send(SocketMessage message) { return wire.SendAsync(std::move(message)); }

private:
    enum class Phase { Idle, Connected, Pausing };

    void OnLost();

    ChannelRules rules;
    LudoWire wire;
    std::string address;
    Phase phase = Phase::Idle;
    double retryAt = 0;
    double earliestRetry = 0;
};

}  // namespace ludo
