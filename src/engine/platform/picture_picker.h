#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/platform/bridge.h"
#include "engine/platform/child_process.h"

namespace ludo {

/// One pick of a picture on the desktop, run on a thread of its own. Destroying it closes the chooser.
class PicturePicker {
public:
    /// Shows the first of the `choosers` that is installed: programs that print the path of the chosen file.
    PicturePicker(PicturePick destination, std::vector<ProgramCall> choosers);

    /// Takes this file instead of waiting for the chooser. It is ignored once the pick is over.
    void Offer(std::filesystem::path file);

private:
    /// An empty path when the player backed out; none when told to stop.
    std::optional<std::filesystem::path> AwaitChoice(const std::stop_token& stop,
                                                     const std::vector<ProgramCall>& choosers);

    std::mutex mutex;
    std::condition_variable_any changed;
    std::optional<std::filesystem::path> offered;
    std::jthread worker;
};

}  // namespace ludo
