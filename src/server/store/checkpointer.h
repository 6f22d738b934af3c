#pragma once

#include <filesystem>
#include <thread>

namespace ludo::server {

/// Brings what was committed safely to the disk every second, on a thread of its own. Left to itself SQLite would
/// do that in the middle of some request, and every player would wait for the disk.
class Checkpointer {
public:
    Checkpointer(const std::filesystem::path& dataFolder, bool skipSync);

private:
    std::jthread thread;
};

}  // namespace ludo::server
