#pragma once

#include <optional>

#include "engine/core/scene.h"
#include "engine/core/scope_exit.h"
#include "scripted_server/scripted_server.h"

namespace ludo {

template <class T>
Task Keep(TaskOf<T> task, std::optional<T>* result) {
    *result = co_await task;
}

/// Runs a task that waits on the network to its end. Throws when it does not get there.
template <class T>
T Await(TaskOf<T> task) {
    std::optional<T> result;
    Object& host = Object::Create("await");
    const ScopeExit removeHost([&] {
        host.Destroy();
        Scene::Step(0);
    });
    host.Add<Component>().Run(Keep(std::move(task), &result));
    StepUntil([&] { return result.has_value(); });
    return std::move(result).value();
}

}  // namespace ludo
