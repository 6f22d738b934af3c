/*
 * Counts network work in flight across threads so that a caller can sleep until none is left.
 * Constructing an `InFlight` adds one to the shared `Tally`, `Finish` takes it off, and reaching
 * zero wakes `WaitForNetwork`.
 */
#include "engine/net/network.h"

#include <condition_variable>
#include <mutex>

namespace ludo {

/// Shared by every `InFlight`, so that it outlives the network threads at exit.
struct InFlight::Tally {
    std::mutex mutex;
    std::condition_variable idle;
    int count = 0;
};

const std::shared_ptr<InFlight::Tally>& InFlight::SharedTally() {
    static const auto shared = std::make_shared<Tally>();
    return shared;
}

InFlight::InFlight() : tally(SharedTally()) {
    const std::lock_guard lock(tally->mutex);
    ++tally->count;
}

void InFlight::Finish() {
    // Moving the pointer out leaves null behind, so a second `Finish`, or one on a moved-from
    // object, counts nothing.
    const std::shared_ptr<Tally> counted = std::move(tally);
    if (!counted) return;
    const std::lock_guard lock(counted->mutex);
    if (--counted->count == 0) counted->idle.notify_all();
}

bool WaitForNetwork(std::chrono::milliseconds limit) {
    InFlight::Tally& tally = *InFlight::SharedTally();
    std::unique_lock lock(tally.mutex);
    return tally.count == 0 || tally.idle.wait_for(lock, limit, [&] { return tally.count == 0; });
}

}  // namespace ludo
