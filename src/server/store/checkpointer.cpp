/*
 * Runs a checkpoint of the write-ahead log every second on a thread with a connection of its own;
 * destroying the Checkpointer requests the stop, which ends the wait, and joins the thread.
 */
#include "server/store/checkpointer.h"

#include <condition_variable>
#include <memory>
#include <mutex>

#include "engine/core/log.h"
#include "server/store/database.h"

namespace ludo::server {
namespace {

constexpr std::chrono::seconds Interval{1};

void KeepCheckpointing(const std::stop_token& stop, const std::unique_ptr<Database>& database) {
    std::mutex mutex;
    std::condition_variable_any sleeper;
    std::unique_lock lock(mutex);
    while (!sleeper.wait_for(lock, stop, Interval, [&] { return stop.stop_requested(); })) {
        // PASSIVE waits for no reader or writer; what it cannot move yet is left for a later
        // round.
        Log::Guarded("a checkpoint", [&] { database->Value<int>("PRAGMA wal_checkpoint(PASSIVE)"); });
    }
}

}  // namespace

Checkpointer::Checkpointer(const std::filesystem::path& dataFolder, bool skipSync)
    : thread(KeepCheckpointing, std::make_unique<Database>(dataFolder, skipSync)) {}

}  // namespace ludo::server
