#pragma once

#include <chrono>
#include <memory>

namespace ludo {

/// For a driver that steps a manual clock: blocks until every request has its reply and every socket has connected (or
/// failed) and sent what it was given, so that the next frame sees the results. False when `limit` passed first.
/// With nothing in flight it costs one uncontended lock.
bool WaitForNetwork(std::chrono::milliseconds limit = std::chrono::seconds(20));

/// A piece of work that `WaitForNetwork` waits for, from its construction to `Finish` or its destruction.
class InFlight {
public:
    InFlight();
    InFlight(InFlight&&) = default;
    ~InFlight() { Finish(); }

    void Finish();

private:
    friend bool WaitForNetwork(std::chrono::milliseconds limit);
    struct Tally;
    static const std::shared_ptr<Tally>& SharedTally();

    std::shared_ptr<Tally> tally;
};

}  // namespace ludo
