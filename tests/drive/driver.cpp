/*
 * Chooses the game's frame clock: with no server named in the options the built-in one is stepped
 * by hand, otherwise frames keep real time.
 */
#include "drive/driver.h"

#include <thread>

#include "engine/net/network.h"
#include "look/ludo_lang.h"

namespace ludo {
namespace {

GameOptions Driven(GameOptions options) {
    options.window.headless = true;
    options.localServer.manualClock = true;
    return options;
}

}  // namespace

Driver::Driver(GameOptions options) : Game(Driven(options)), Robot(GetEngine()) {
    beforeFrame = std::bind_front(options.server.empty() ? &Driver::StepSharedClock : &Driver::WaitRealTime, this);
    sourceText = LudoLang::Raw;
}

double Driver::StepSharedClock(double seconds) {
    if (!WaitForNetwork()) throw RobotError("a request was not answered");
    // Rounded to whole nanoseconds: 0.25 s advances the server by 250000000.
    if (Server()) Server()->Advance(std::chrono::nanoseconds{std::llround(seconds * 1e9)});
    return seconds;
}

double Driver::WaitRealTime(double seconds) {
    // Sleeps only for what the frame has left, then reports the time measured.
    std::this_thread::sleep_for(std::chrono::duration<double>{seconds - sinceLastFrame.Seconds()});
    return sinceLastFrame.Lap();
}

}  // namespace ludo
