#pragma once

#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/core/scene.h"
#include "engine/platform/user_profile.h"
#include "support/log_watch.h"
#include "support/robot.h"

namespace ludo {

/// For looking at what a test sees: with $LUDO_SHOTS set to a folder, writes the frame there as `name`.png.
inline void Snapshot(Robot& robot, const std::string& name) {
    if (const char* folder = std::getenv("LUDO_SHOTS")) robot.Shot(std::filesystem::path{folder} / (name + ".png"));
}

/// An empty scene in a headless engine at 1280 x 720, a new profile, and a robot to play it.
class EngineTest : public testing::Test {
protected:
    EngineTest() { UserProfile::OpenTemporary(); }

    LogWatch log;
    Engine engine{{.headless = true}};
    Robot robot{engine};
};

}  // namespace ludo
