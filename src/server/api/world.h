#pragma once

#include "server/api/catalogs.h"
#include "server/api/channels.h"
#include "server/api/limits.h"
#include "server/lobby/league.h"
#include "server/local_server.h"
#include "server/store/checkpointer.h"
#include "server/store/feedback.h"
#include "server/store/folder_lock.h"

namespace ludo::server {

/// All that the server knows. One thread at a time may touch it.
class World {
public:
    explicit World(const LocalServer::Options& options);
    ~World();

    /// Does what has fallen due: turns, the league's queue, pings, and news from the data folder.
    void Update();
    /// After a change to rooms or sign-ins: tidies up, and tells the halls.
    void Announce();
    void AnnounceReplies();

private:
    void AnnounceRoomLists();
    void AnnounceCatalogs();
    void Ping();

    // These come before the parts that are built on them.
    FolderLock folderLock;
    std::unique_ptr<Database> database;
    Checkpointer checkpointer;

    Time nextAnnouncement;
    Time nextScan;
    Time nextPing;
    Time nextForget;

public:
    bool cheapHashes;
    Clock clock;
    Chance chance;
    Accounts accounts;
    Ledger ledger;
    Feedback feedback;
    Catalogs catalogs;
    Channels channels;
    Rooms rooms;
    League league;
    Limits limits;
};

}  // namespace ludo::server
