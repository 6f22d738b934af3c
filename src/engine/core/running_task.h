#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace ludo {

class Component;

/// A started task together with the tasks it is awaiting. Only the core uses this; game code has TaskHandle.
class RunningTask {
public:
    /// Runs `task` up to its first wait.
    static TaskHandle Start(Component& owner, Task task);
    /// Resumes, oldest first, the tasks whose wait belongs to `phase` and is over.
    static void ResumeAll(Wait::Phase phase);

    RunningTask(Component& startedBy, Task started);

    bool Ended() const { return ended; }
    void Stop();
    void SuspendOn(std::coroutine_handle<> at, Wait& waitingFor);

private:
    bool Due(Wait::Phase phase);
    void Resume();

    Ref<Component> owner;
    std::optional<Task> task;
    std::coroutine_handle<> next;
    Wait* wait = nullptr;
    std::int64_t waitingSince = 0;
    bool executing = false;
    bool ended = false;
};

}  // namespace ludo
