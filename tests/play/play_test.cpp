/*
 * Starts the game under test from a known state, and starts it again on request.
 */
#include "play/play_test.h"

#include "session/sign_in.h"

namespace ludo {

PlayTest::PlayTest() {
    setenv("LANGUAGE", "zh_CN", true);
    options.profile = profile.Path();
    options.localServer.quickStorage = true;
}

void PlayTest::Launch() {
    game.reset();
    // The sign-in is static and outlives the game; left set, it would end LaunchToHome's wait too
    // early.
    SignIn::Clear();
    game.emplace(options);
    if (game->Server()) Server().Seed(1);
    game->Frames();
}

void PlayTest::LaunchToHome() {
    Launch();
    ASSERT_TRUE(game->WaitUntil(10, [] { return SignIn::signedIn; }));
    game->Wait(0.5);
}

}  // namespace ludo
