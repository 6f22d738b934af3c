/*
 * Joins the server's parts and does their periodic work. `Update` lets the rooms and the league go
 * first, then runs each timed job whose moment has come. `Announce` also serves callers that have
 * just changed something: it sweeps rooms and prunes subscribers before it sends the lists, so
 * these go only to those who remain.
 */
#include "server/api/world.h"

#include "server/api/records.h"
#include "server/store/database.h"

namespace ludo::server {
namespace {

using namespace std::chrono_literals;

constexpr Millis AnnounceInterval = 1s;
constexpr Millis ScanInterval = 2s;
constexpr Millis PingInterval = 20s;
constexpr Millis ForgetInterval = 1min;

bool IsDue(Time& next, Time now, Millis interval) {
    if (now < next) return false;
    // Counted from now and not from the missed moment, so a long gap brings one run and no burst:
    // due at 10 s with an interval of 2 s but asked at 15 s, the next is at 17 s.
    next = now + interval;
    return true;
}

}  // namespace

World::World(const LocalServer::Options& options)
    : folderLock(options.dataFolder),
      database(std::make_unique<Database>(options.dataFolder, options.quickStorage)),
      checkpointer(options.dataFolder, options.quickStorage),
      cheapHashes(options.quickStorage),
      clock(options.manualClock, options.startTime),
      accounts(*database),
      ledger(*database),
      feedback(*database),
      catalogs(options.dataFolder),
      rooms({clock, chance, ledger, channels}),
      league(clock, ledger, *database, rooms) {
    // The other moments start at the epoch, so they are due at the first `Update`; the first ping
    // waits a full interval.
    nextPing = clock.Now() + PingInterval;
}

World::~World() = default;

void World::Update() {
    const Time now = clock.Now();
    rooms.Update();
    league.Update();
    if (IsDue(nextAnnouncement, now, AnnounceInterval)) Announce();
    if (IsDue(nextPing, now, PingInterval)) Ping();
    if (IsDue(nextForget, now, ForgetInterval)) limits.Forget(now);
    if (IsDue(nextScan, now, ScanInterval)) {
        AnnounceCatalogs();
        AnnounceReplies();
    }
}

void World::Announce() {
    rooms.Sweep();
    // The answer says whether the subscriber stays: not without a sign-in that is still known, and
    // in the match and voice channels only as a member of a room that still exists.
    channels.Prune([this](Channel channel, int topic, const Subscriber& subscriber) {
        if (!accounts.FindByDigest(subscriber.tokenDigest)) return false;
        if (channel == Channel::Presence || channel == Channel::Lobby) return true;
        const Room* room = rooms.Find(topic);
        return room && room->Find(*subscriber.account);
    });
    AnnounceRoomLists();
}

void World::AnnounceRoomLists() {
    for (const GameKind kind : {GameKind::Classic, GameKind::India}) {
        // Lists differ only in the viewer's unfinished match, and most viewers have none.
        std::map<const Room*, std::pair<Socket::Message, std::size_t>> lists;
        channels.ForEach(Channel::Lobby, static_cast<int>(kind), [&](Subscriber& subscriber) {
            // Keyed by the match that the viewer is in, with null for none, so each list is
            // written once and shared: a hundred viewers, two of them in different matches, take
            // at most three lists.
            auto& [list, hash] = lists[rooms.Playing(*subscriber.account)];
            if (!list) {
                JsonWriter json;
                WriteRoomList(json.Field("type", "rooms"), rooms, kind, *subscriber.account);
                list = std::make_shared<const std::string>(json.Take());
                hash = std::hash<std::string>()(*list);
            }
            // Stores the new hash in either case, and sends only when the subscriber's last list
            // had another.
            if (std::exchange(subscriber.lastList, hash) != hash) subscriber.Send(list);
        });
    }
}

void World::AnnounceCatalogs() {
    for (const Catalogs::Shelf shelf : catalogs.Rescan()) {
        for (const Channel channel : {Channel::Presence, Channel::Match}) {
            channels.ForEach(channel, [&](const Subscriber& subscriber) {
                // Described for each subscriber anew, because the host they came by goes into it.
                subscriber.Send(catalogs.Describe(shelf, subscriber.host));
            });
        }
    }
}

void World::AnnounceReplies() {
    for (const Feedback::Message& reply : feedback.TakeNewReplies()) {
        JsonWriter json;
        json.Field("type", "feedback").Field("unread", feedback.Unread(reply.account)).Field("text", reply.text);
        channels.Publish(Channel::Presence, reply.account, json.Take());
    }
}

void World::Ping() {
    const auto ping = std::make_shared<const std::string>(JsonWriter().Field("type", "ping").Take());
    for (const Channel channel : {Channel::Presence, Channel::Lobby, Channel::Match, Channel::Voice}) {
        channels.ForEach(channel, [&](const Subscriber& subscriber) { subscriber.Send(ping); });
    }
}

}  // namespace ludo::server
