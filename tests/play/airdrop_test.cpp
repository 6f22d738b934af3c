/*
 * Sets down a chest in the path of yellow's piece and checks that the card it wins is shown, flies
 * to the settings button and is kept in the backpack.
 */
#include "play/room_play.h"

namespace ludo {
namespace {

using Airdrop = RoomPlay;

TEST_F(Airdrop, AMoveOntoTheChestWinsItsCardForTheBackpack) {
    LaunchToHome();
    Server().SetOpening({.pieces = {{0, {Zone::Track, 1, 1, FullHp}}}, .turn = Seat::Yellow});
    StartStaked(10);
    Server().QueueCards({"护航"});
    ASSERT_TRUE(Server().LaunchDrop(Server().LatestMatch(), 6));
    game->Wait(3.5);
    Snap("airdrop-ship");
    game->Wait(3);

    // From cell 1 a throw of 5 leads to 6, the number given to LaunchDrop.
    Throw(5);
    Pick(0);
    ASSERT_TRUE(game->WaitUntil(10, [] { return Scene::Find("空投技能") != nullptr; }));
    const Ref<Object> card = Scene::Find("空投技能");
    game->Wait(0.7);
    Snap("airdrop-open");

    // The card may be gone once the wait ends, so its centre is noted in each frame while it still
    // shows.
    Vec2 lastSeen;
    ASSERT_TRUE(game->WaitUntil(5, [&] {
        if (card && card->ActiveInHierarchy()) lastSeen = UiRect::Of(*card).ScreenRect().Center();
        return !card || !card->ActiveInHierarchy();
    }));
    EXPECT_LT(Length(lastSeen - game->Aim("设置")), 40) << "the backpack is behind the gear";

    game->Tap("设置");
    game->Tap("背包");
    game->WaitFor("护航");
    Snap("airdrop-backpack");
}

}  // namespace
}  // namespace ludo
