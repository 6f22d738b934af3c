/*
 * Checks three small deciders that the lobby consults as polls come in: which snapshot to play
 * back next, when to ask for control back, and whether the automatic player should act. All three
 * remember earlier calls, so the order of calls within a test is part of what it checks.
 */
#include <gtest/gtest.h>

#include "lobby/auto_player.h"
#include "lobby/step_feed.h"
#include "lobby/take_back_rule.h"

namespace ludo {
namespace {

RoomDetail AtStep(int step) {
    RoomDetail room;
    room.step = step;
    return room;
}

// Turns a step into the counts it leads from and to, with {0, 0} for nothing to play.
std::pair<int, int> Played(const std::optional<StepFeed::Step>& step) {
    return step ? std::pair{step->from, step->room.step} : std::pair{0, 0};
}

TEST(StepFeed, PlaysEachStepOnceAndPrefersTheNewestSnapshot) {
    StepFeed feed;
    feed.CaughtUp(4);
    EXPECT_FALSE(feed.Next(AtStep(4)));

    feed.Hold(AtStep(5));
    // The polled 6 is newer than the held 5, so one playback goes from 4 straight to 6.
    EXPECT_EQ(Played(feed.Next(AtStep(6))), std::pair(4, 6));
    EXPECT_FALSE(feed.Next(AtStep(6)));

    feed.Hold(AtStep(7));
    feed.Hold(AtStep(6));
    // Here the held 7 wins, over both the 6 held after it and the 6 polled.
    EXPECT_EQ(Played(feed.Next(AtStep(6))), std::pair(6, 7));
}

TEST(StepFeed, DropsWhatItHeldOfAnEarlierMatch) {
    StepFeed feed;
    feed.CaughtUp(399);
    feed.Hold(AtStep(400));
    // Without forgetting the held 400 here, it would pass for news to a match at step 0.
    feed.CaughtUp(0);
    EXPECT_FALSE(feed.Next(AtStep(0)));
}

TEST(TakeBackRule, AsksAtTheStartOfATurnAtZeroDuringPlaybackAndWhileAway) {
    const struct {
        int turn, seconds;
        bool playingBack, away, barred, due;
    } polls[] = {
        {1, 15, false, false, false, false}, {0, 13, true, false, false, false},  {0, 12, true, false, false, true},
        {0, 12, true, false, true, false},   {0, 12, true, false, false, true},   {0, 15, false, false, true, false},
        {0, 15, false, false, false, true},  {0, 14, false, false, false, false}, {0, 0, false, false, false, true},
        {0, 0, false, false, false, false},  {2, 15, false, true, false, true},   {0, 15, false, false, false, true},
    };
    // One rule lives through all the polls. During playback 13 seconds is too early and 12 is due;
    // a barred poll does not use up the request, so the next one is due. Zero is due once, not
    // twice.
    TakeBackRule rule;
    for (const auto& poll : polls) {
        RoomDetail room;
        room.turn = poll.turn;
        room.seconds = poll.seconds;
        room.seats[0].away = poll.away;
        EXPECT_EQ(rule.Due(room, {.mySeat = 0, .playingBack = poll.playingBack, .barred = poll.barred}), poll.due)
            << "poll " << &poll - polls;
    }
}

TEST(AutoPlayer, ActsOnceOnAStateAndKnowsTheCards) {
    RoomDetail room;
    room.planes.resize(PieceCount);
    room.turn = 1;
    room.playPhase = PickPhase;
    room.dice = 3;

    AutoPlayer player;
    EXPECT_FALSE(player.Claim(room, 1));
    player.Toggle();
    // It is seat 1's turn, so a claim for seat 0 fails and does not use up the state.
    EXPECT_FALSE(player.Claim(room, 0));
    EXPECT_TRUE(player.Claim(room, 1));
    EXPECT_FALSE(player.Claim(room, 1));
    player.Release();
    EXPECT_TRUE(player.Claim(room, 1));

    EXPECT_FALSE(AutoPlayer::ChoosePlane(room, 1));
    room.pack = {{.id = 1, .name = "免六", .plane = 6}};
    // With a 3 no plane could be chosen, but the card bound to plane 6, one of seat 1's 4 to 7,
    // makes that one playable.
    EXPECT_EQ(AutoPlayer::ChoosePlane(room, 1), 6);

    for (int plane = 4; plane < 8; ++plane) room.planes[plane].zone = Zone::Home;
    player.Release();
    EXPECT_FALSE(player.Claim(room, 1)) << "the winner has nothing left to do";
    room.planes.pop_back();
    EXPECT_FALSE(AutoPlayer::ChoosePlane(room, 1));
}

}  // namespace
}  // namespace ludo
