/*
 * Runs coroutines on behalf of components: Start() takes a task to its first wait, and ResumeAll()
 * later carries on those whose wait is over. SuspendOn() records where to resume and what is being
 * waited for. The list from Started() keeps the tasks alive, while a TaskHandle only watches one.
 */
#include "engine/core/running_task.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace ludo {
namespace {

std::vector<std::shared_ptr<RunningTask>>& Started() {
    static auto& tasks = *new std::vector<std::shared_ptr<RunningTask>>;
    return tasks;
}

}  // namespace

RunningTask::RunningTask(Component& startedBy, Task started) : owner(startedBy), task(std::move(started)) {
    task->frame.promise().running = this;
    next = task->frame;
}

TaskHandle RunningTask::Start(Component& owner, Task task) {
    const auto running = Started().emplace_back(std::make_shared<RunningTask>(owner, std::move(task)));
    // The owner knows the task before it runs, so that it can be stopped from inside its first step.
    std::erase_if(owner.tasks, [](const TaskHandle& each) { return !each.Running(); });
    owner.tasks.emplace_back(running);
    running->Resume();
    return TaskHandle{running};
}

void RunningTask::ResumeAll(Wait::Phase phase) {
    auto& tasks = Started();
    // The count is fixed beforehand, so tasks started during this pass wait for a later one. Ended
    // tasks are dropped only after the loop, which keeps the indices valid.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        RunningTask& each = *tasks[i];
        if (each.Due(phase)) each.Resume();
    }
    std::erase_if(tasks, [](const auto& each) { return each->ended; });
}

void RunningTask::Stop() {
    if (std::exchange(ended, true)) return;
    // A coroutine must not be destroyed while it runs, so a task stopped from inside its own step
    // is only marked, and Resume() destroys it when the step returns.
    if (!executing) task.reset();
}

void RunningTask::SuspendOn(std::coroutine_handle<> at, Wait& waitingFor) {
    next = at;
    wait = &waitingFor;
    waitingSince = Clock::Frame();
}

bool RunningTask::Due(Wait::Phase phase) {
    if (ended || owner->Doomed() || wait->When() != phase) return false;
    // A task that suspends in frame 7 goes on in frame 8 at the earliest; an end-of-frame wait may
    // finish in the same frame.
    if (phase == Wait::Phase::Tasks && waitingSince == Clock::Frame()) return false;
    std::optional<bool> over;
    Log::Guarded(owner->Owner().Name(), [&] { over = wait->Over(); });
    // An exception leaves `over` empty; Stop() then sets `ended`, which keeps the empty value from
    // being read below.
    if (!over) Stop();
    return !ended && *over;
}

void RunningTask::Resume() {
    executing = true;
    next.resume();
    executing = false;
    if (task->frame.done()) {
        ended = true;
        Log::Guarded(owner->Owner().Name(), [this] { task->await_resume(); });
    }
    if (ended) task.reset();
}

void detail::Suspend(RunningTask& task, std::coroutine_handle<> at, Wait& wait) {
    task.SuspendOn(at, wait);
}

bool TaskHandle::Running() const {
    const auto live = task.lock();
    return live && !live->Ended();
}

void TaskHandle::Stop() const {
    if (const auto live = task.lock()) live->Stop();
}

}  // namespace ludo
