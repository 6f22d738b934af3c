#pragma once

#include <optional>

#include "drive/driver.h"
#include "engine/platform/files.h"
#include "support/engine_test.h"

namespace ludo {

/// The real game on a new profile, in Chinese, with its own server and seeded dice. Nothing runs before Launch.
class PlayTest : public testing::Test {
protected:
    PlayTest();

    /// Starts the game with `options`; a game that is running is closed first, as if the player had quit.
    void Launch();
    /// Launch, and waits for the home page.
    void LaunchToHome();

    server::LocalServer& Server() { return *game->Server(); }
    void Snap(const std::string& name) { Snapshot(*game, name); }

    LogWatch log;
    TemporaryFolder profile;
    GameOptions options;
    std::optional<Driver> game;
};

}  // namespace ludo
