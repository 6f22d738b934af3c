#pragma once

#include <chrono>

#include "app/game.h"
#include "engine/core/stopwatch.h"
#include "support/robot.h"

namespace ludo {

/// The whole real game with no display, and a Robot's hands on it.
///
/// With the server inside the game both run on one manual clock, and requests in flight are answered before each frame,
/// so a match takes as long as its computing. Against another server it runs in real time.
class Driver : private Game, public Robot {
public:
    explicit Driver(GameOptions options);

    using Game::GetEngine;
    using Game::Server;
    using Game::StartServer;
    using Game::StopServer;

private:
    double StepSharedClock(double seconds);
    double WaitRealTime(double seconds);

    Stopwatch sinceLastFrame;
};

}  // namespace ludo
