/*
 * Keeps a list of listeners for each pair of channel and topic, and turns match events into JSON
 * texts for the room's listeners. Sockets are held weakly, so a list may contain dead entries
 * until Subscribe on that topic or Prune removes them; sending to one does nothing. Nothing here
 * locks, so callers on several threads need an outer lock, such as the one GameService holds.
 */
#include "server/api/channels.h"

#include <algorithm>

#include "server/api/records.h"

namespace ludo::server {
namespace {

// Entries per account and topic, the new one included: with three present, the oldest goes and the
// new one makes three again.
constexpr int MaxOverlap = 3;

void Close(const Subscriber& subscriber) {
    if (const auto socket = subscriber.socket.lock()) socket->Close();
}

}  // namespace

void Subscriber::Send(const Socket::Message& message, Socket::Format format) const {
    if (const auto open = socket.lock()) open->Send(message, format);
}

void Subscriber::Send(std::string text) const {
    Send(std::make_shared<const std::string>(std::move(text)));
}

void Channels::Subscribe(Channel channel, int topic, Subscriber subscriber) {
    std::vector<Subscriber>& subscribers = topics[{channel, topic}];
    // Dead entries go first, or they would count towards the limit and cost the account a live
    // socket.
    std::erase_if(subscribers, [](const Subscriber& other) { return other.socket.expired(); });
    if (std::ranges::count(subscribers, subscriber.account, &Subscriber::account) >= MaxOverlap) {
        // New entries go to the back and erasing keeps the order, so the first match is the
        // oldest.
        const auto oldest = std::ranges::find(subscribers, subscriber.account, &Subscriber::account);
        Close(*oldest);
        subscribers.erase(oldest);
    }
    subscribers.push_back(std::move(subscriber));
}

void Channels::Publish(Channel channel, int topic, std::string text) {
    // One shared copy of the text serves every subscriber.
    const auto message = std::make_shared<const std::string>(std::move(text));
    ForEach(channel, topic, [&](const Subscriber& subscriber) { subscriber.Send(message); });
}

void Channels::ForEach(Channel channel, int topic, const std::function<void(Subscriber&)>& visit) {
    // A lookup with find, unlike [], adds no empty topic when nobody listens.
    const auto found = topics.find({channel, topic});
    // The visitor may change a subscriber but must not subscribe or prune, which could invalidate
    // the running iteration.
    if (found != topics.end()) std::ranges::for_each(found->second, std::cref(visit));
}

void Channels::ForEach(Channel channel, const std::function<void(Subscriber&)>& visit) {
    for (auto& [key, subscribers] : topics) {
        if (key.first == channel) std::ranges::for_each(subscribers, std::cref(visit));
    }
}

void Channels::Prune(const std::function<bool(Channel, int, const Subscriber&)>& mayListen) {
    for (auto& [key, subscribers] : topics) {
        std::erase_if(subscribers, [&](const Subscriber& subscriber) {
            // The predicate is asked only about sockets still alive at the check; closing an
            // expired one does nothing.
            if (!subscriber.socket.expired() && mayListen(key.first, key.second, subscriber)) return false;
            Close(subscriber);
            return true;
        });
    }
    // Subscribe creates topics on demand, so emptied ones are dropped here.
    std::erase_if(topics, [](const auto& topic) { return topic.second.empty(); });
}

void Channels::Started(int room) {
    Publish(Channel::Match, room, JsonWriter().Field("type", "started").Take());
}

void Channels::Thrown(int room, const Match& match, const ThrowReport& report) {
    // Throws and moves are published for classic games only; the other events here go out whatever
    // the kind.
    if (match.Kind() != GameKind::Classic) return;
    Publish(Channel::Match, room,
            JsonWriter()
                .Field("type", "rolled")
                .Field("seat", report.seat)
                .Field("dice", report.dice)
                .Field("turn", match.Turn())
                .Field("moveCount", report.moves.size())
                .Field("moves", report.moves)
                .Field("first", report.first)
                .Field("seed", match.Step())
                .Take());
}

void Channels::Moved(int room, const Match& match, const MoveReport& report) {
    if (match.Kind() != GameKind::Classic) return;
    // Turn, winner and planes are read from the match as it stands at this call, the rest from the
    // report.
    Publish(Channel::Match, room,
            JsonWriter()
                .Field("type", "moved")
                .Field("turn", match.Turn())
                .Field("won", match.HasWinner())
                .Field("move", report.move)
                .Field("captured", report.captured)
                .Field("used", report.used)
                .Field("planes", match.Pieces())
                .Take());
}

void Channels::BetsSettled(int room) {
    Publish(Channel::Match, room, JsonWriter().Field("type", "guess").Take());
}

void Channels::Kicked(int room, int seat) {
    Publish(Channel::Match, room, JsonWriter().Field("type", "kicked").Field("seat", seat).Take());
}

}  // namespace ludo::server
