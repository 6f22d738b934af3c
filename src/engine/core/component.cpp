/*
 * Turns changes of state into callbacks. RefreshLive compares what should be live with isLive and
 * calls OnEnable or OnDisable only when they differ, so it may be called at any change.
 */
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/running_task.h"
#include "engine/core/scene.h"

namespace ludo {

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    RefreshLive();
}

void Component::Remove() {
    // The exchange lets only the first call through, so the scene is told once.
    if (!std::exchange(isRemoved, true)) Scene::Doom(*this);
}

bool Component::Doomed() const {
    return isRemoved || ownerObject->Doomed();
}

TaskHandle Component::Run(Task task) {
    if (isRetired || !ownerObject->ActiveInHierarchy()) return {};
    return RunningTask::Start(*this, std::move(task));
}

void Component::StopAllTasks() {
    // The list is taken out first, so changes to tasks while one stops do not disturb this loop.
    for (const TaskHandle& task : std::exchange(tasks, {})) task.Stop();
}

void Component::RefreshLive() {
    const bool live = isEnabled && !isRetired && ownerObject->ActiveInHierarchy();
    if (live == isLive) return;
    // Set before the callbacks, so one that calls SetEnabled compares against the new state.
    isLive = live;
    if (live && !hasStarted) Scene::QueueStart(*this);
    Log::Guarded(ownerObject->Name(), [&] { live ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    if (std::exchange(isRetired, true)) return;
    StopAllTasks();
    // With isRetired set, this can only switch off, so a live component gets OnDisable before
    // OnDestroy.
    RefreshLive();
    Log::Guarded(ownerObject->Name(), [this] { OnDestroy(); });
}

}  // namespace ludo
