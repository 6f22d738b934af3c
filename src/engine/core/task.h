#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/clock.h"

namespace ludo {

class RunningTask;
class Wait;

namespace detail {

struct PromiseBase {
    RunningTask* running = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;

    struct ResumeCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> ended) noexcept {
            return ended.promise().caller;
        }
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
};

template <class T>
struct Result {
    std::optional<T> value;

    void return_value(T result) { value = std::move(result); }
    T Take() { return std::move(*value); }
};

template <>
struct Result<void> {
    void return_void() {}
    void Take() {}
};

void Suspend(RunningTask& task, std::coroutine_handle<> at, Wait& wait);

}  // namespace detail

/// A coroutine stepped by the frame loop. It does nothing until it is given to Component::Run or awaited by another
/// task; then it runs at once up to its first wait. Awaiting gives its result, or throws what it threw.
///
/// It outlives the call that made it: take parameters by value, and never write one as a capturing lambda.
template <class T>
class [[nodiscard]] TaskOf {
public:
    struct promise_type : detail::PromiseBase, detail::Result<T> {
        TaskOf get_return_object() { return TaskOf{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    };

    TaskOf(TaskOf&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    TaskOf& operator=(TaskOf&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~TaskOf() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }

    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        frame.promise().running = caller.promise().running;
        frame.promise().caller = caller;
        return frame;
    }

    T await_resume() {
        if (frame.promise().error) std::rethrow_exception(frame.promise().error);
        return frame.promise().Take();
    }

private:
    friend class RunningTask;

    explicit TaskOf(std::coroutine_handle<promise_type> made) : frame(made) {}

    std::coroutine_handle<promise_type> frame;
};

using Task = TaskOf<void>;

/// A task that has been started. Dropping the handle leaves the task running.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<RunningTask> started) : task(std::move(started)) {}

    bool Running() const;
    /// Ends the task and runs the destructors of its locals. A task that stops itself ends at its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningTask> task;
};

/// What a task waits for. Over is asked once a frame, from the next frame on, so every wait takes at least a frame.
class Wait {
public:
    enum class Phase { Tasks, EndOfFrame };

    virtual bool Over() = 0;
    virtual Phase When() const { return Phase::Tasks; }

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        detail::Suspend(*waiting.promise().running, waiting, *this);
    }
    void await_resume() const {}

protected:
    ~Wait() = default;
};

/// `co_await NextFrame();`
class [[nodiscard]] NextFrame final : public Wait {
public:
    bool Over() override { return true; }
};

/// `co_await EndOfFrame();` goes on after this frame has been drawn.
class [[nodiscard]] EndOfFrame final : public Wait {
public:
    bool Over() override { return true; }
    Phase When() const override { return Phase::EndOfFrame; }
};

/// `co_await Seconds(0.5);` on the game clock.
class [[nodiscard]] Seconds final : public Wait {
public:
    explicit Seconds(double seconds) : end(Clock::Now() + seconds) {}
    bool Over() override { return Clock::Now() >= end; }

private:
    double end;
};

/// `co_await RealSeconds(2);` on the real clock.
class [[nodiscard]] RealSeconds final : public Wait {
public:
    explicit RealSeconds(double seconds) : end(Clock::RealNow() + seconds) {}
    bool Over() override { return Clock::RealNow() >= end; }

private:
    double end;
};

/// `co_await Until([&] { return ready; });` takes a frame even when the condition holds already.
template <class Condition>
class [[nodiscard]] Until final : public Wait {
public:
    explicit Until(Condition holds) : condition(std::move(holds)) {}
    bool Over() override { return condition(); }

private:
    Condition condition;
};

/// `co_await Tween(0.3f, [&](float u) { ... });` calls `step` once a frame, the first time at once, with the share of
/// `seconds` that has passed by the end of that frame. The last call has exactly 1.
template <class Step>
Task Tween(float seconds, Step step) {
    float elapsed = 0;
    do {
        elapsed += Clock::Delta();
        step(elapsed < seconds ? elapsed / seconds : 1.f);
        co_await NextFrame();
    } while (elapsed < seconds);
}

}  // namespace ludo
