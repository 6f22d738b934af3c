#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "server/lobby/venue.h"
#include "server/transport/http.h"

namespace ludo::server {

enum class Channel { Presence, Lobby, Match, Voice };

struct Subscriber {
    std::weak_ptr<Socket> socket;
    const Account* account = nullptr;
    std::string tokenDigest;
    /// The name under which the client reached the server.
    std::string host;
    /// Lobby channel: a hash of the list that it has.
    std::size_t lastList = 0;

    void Send(const Socket::Message& message, Socket::Format format = Socket::Format::Text) const;
    void Send(std::string text) const;
};

/// Who listens to what. A topic is an account on the presence channel, a game on the lobby channel, and a room on
/// the other two.
class Channels final : public RoomEvents {
public:
    /// A player's new socket may overlap their old ones, but only so many: the oldest is closed.
    void Subscribe(Channel channel, int topic, Subscriber subscriber);
    void Publish(Channel channel, int topic, std::string text);
    void ForEach(Channel channel, int topic, const std::function<void(Subscriber&)>& visit);
    void ForEach(Channel channel, const std::function<void(Subscriber&)>& visit);
    /// Forgets closed sockets, and closes those that may no longer listen.
    void Prune(const std::function<bool(Channel, int topic, const Subscriber&)>& mayListen);

    void Started(int room) override;
    void Thrown(int room, const Match& match, const ThrowReport& report) override;
    void Moved(int room, const Match& match, const MoveReport& report) override;
    void BetsSettled(int room) override;
    void Kicked(int room, int seat) override;

private:
    std::map<std::pair<Channel, int>, std::vector<Subscriber>> topics;
};

}  // namespace ludo::server
