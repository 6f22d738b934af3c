/*
 * Checks the Indian board's moves and bot scores, then the guns and skill cards that IndiaArms
 * keeps beside the position. A position holds only zone, cell and steps; hp and cards live in the
 * arms, so a test that shoots or plays a card sets up both. Yellow enters the track at 26 and
 * leaves it at 24, after 50 steps.
 */
#include <gmock/gmock.h>

#include "india/rules/india_turn.h"

namespace ludo::IndiaRules {
namespace {

using enum IndiaZone;
using Shot = IndiaArms::Shot;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(IndiaRules, PassTheirSelfTest) {
    EXPECT_EQ(SelfTest(), std::nullopt);
}

TEST(IndiaRules, TheLaneTakesAnExactCountAndWallsBarTheWay) {
    const struct {
        IndiaPiece from;
        int dice;
        int wall;
        std::optional<IndiaPiece> end;
    } cases[] = {
        {{Track, 24, 50}, 6, -1, IndiaPiece{Home, 0, 50}},
        {{Track, 23, 49}, 6, -1, IndiaPiece{Lane, 4, 50}},
        {{Track, 22, 48}, 6, 24, std::nullopt},
        {{Track, 22, 48}, 6, 25, IndiaPiece{Lane, 3, 50}},
        {{Lane, 0, 50}, 5, -1, IndiaPiece{Home, 0, 50}},
        {{Lane, 0, 50}, 6, -1, std::nullopt},
        {{Track, 50, 24}, 4, 0, std::nullopt},
        {{Track, 50, 24}, 4, 3, IndiaPiece{Track, 2, 28}},
        {{}, 6, 26, std::nullopt},
    };
    // Lane cells run from 0 to 4 and home is one further. From 23 a throw of 6 spends 1 to reach
    // 24 and 5 in the lane, ending on cell 4. From lane cell 0 a 5 is exactly home, and a 6 is no
    // move, since nothing bounces here. A wall on 24 bars the way from 22, while one on 25 is off
    // yellow's path.
    for (const auto& [from, dice, wall, end] : cases) {
        IndiaPosition position;
        // Two pieces of one seat on a cell make the wall; -1 stands for none.
        if (wall >= 0) position[4] = position[5] = {Track, wall, 1};
        EXPECT_EQ(TryMove(position, from, Seat::Yellow, dice), end) << from.cell << " + " << dice;
    }
}

TEST(IndiaRules, TheBotScoresWinsCapturesAndDanger) {
    IndiaPosition position;
    position[0] = {Track, 40, 14};
    position[4] = {Track, 42, 42};
    position[8] = {Track, 42, 3};
    EXPECT_EQ(ScoreMove(position, 0, {0, Track, 42, 16, 2}), 8 + 500 + 80 - 2);
    EXPECT_EQ(ScoreMove(position, 0, {0, Track, 43, 17, 3}), 12 - 60 - 2);
    // With a 6, bringing a new piece out beats walking piece 0 on from 40. Pieces 1 to 3 are all
    // in the hangar, and the first of them is chosen.
    EXPECT_EQ(Choose(position, 0, LegalMoves(position, 0, 6)).piece, 1);

    position[1] = position[2] = position[3] = {Home, 0, 50};
    position[0] = {Lane, 4, 50};
    EXPECT_EQ(ScoreMove(position, 0, {0, Home, 0, 50, 1}), 100'900 - 8);
}

TEST(IndiaArms, CardsChangeWhatAShotDoes) {
    const struct {
        std::vector<std::string> cards;
        int hp, dice;
        Shot shot;
        int hpLeft, cardsLeft;
    } cases[] = {
        {{"再跳"}, 6, 6, Shot::SentHome, 0, 0},  {{"护航"}, 6, 6, Shot::Hit, 1, 1},
        {{"防打回"}, 9, 2, Shot::Hit, 7, 0},     {{"护航", "防打回", "反打"}, 6, 6, Shot::Hit, 1, 2},
        {{"反打"}, 6, 6, Shot::Countered, 1, 0}, {{"反打"}, 0, 6, Shot::Hit, 4, 1},
    };
    for (const auto& [cards, hp, dice, shot, hpLeft, cardsLeft] : cases) {
        SCOPED_TRACE(testing::PrintToString(cards));
        IndiaPosition position;
        position[0] = {Track, 50, 24};
        position[4] = {Track, 4, 4};
        IndiaArms arms;
        arms.ReadHp(std::array{10, 0, 0, 0, hp});
        for (int id = 1; const std::string& card : cards) arms.Add(Seat::Blue, {id++, card, 4});

        // The target stands 6 cells ahead, across the end of the track: 50 + 6 - 52 = 4. The throw
        // is also the damage, so 9 hp and a 2 leave 7. An hp of 0 is read as a full 10, which is
        // why the last case ends with 10 - 6 = 4.
        EXPECT_EQ(IndiaTurn::Fire(position, arms, 0, 4, dice), shot);
        EXPECT_EQ(arms.HpOf(4), hpLeft);
        EXPECT_EQ(arms.CountOn(4), cardsLeft);
        EXPECT_EQ(position[0].zone == Hangar, shot == Shot::Countered);
    }
}

TEST(IndiaArms, TheGunPrefersTheWeakestEnemyToAnyFriend) {
    IndiaPosition position;
    position[0] = {Track, 30, 4};
    position[1] = position[2] = {Track, 31, 5};
    position[4] = position[8] = {Track, 36, 9};
    position[12] = {Track, 37, 9};
    IndiaArms arms;
    arms.ReadHp(std::array{10, 2, 10});
    EXPECT_THAT(arms.Targets(position, 0), ElementsAre(1, 4, 8));
    // Piece 1 has only 2 hp, but it is a friend, so an enemy goes first; 4 and 8 are equally
    // strong and the lower number wins.
    EXPECT_EQ(arms.AutoTarget(position, 0, arms.Targets(position, 0)), 4);

    EXPECT_EQ(arms.ServerGun(position, 0, 8, 6), 8);
    // Piece 12 is 7 cells away, so the gun chooses for itself. Piece 8 is down to 4 hp from the
    // shot before, weaker than piece 4, and this one sends it home.
    EXPECT_EQ(arms.ServerGun(position, 0, 12, 6), 8);
    EXPECT_EQ(position[8], IndiaPiece{});
    EXPECT_EQ(arms.ServerGun(position, 0, 1, 6), 1);
    EXPECT_EQ(arms.HpOf(1), 8);
}

TEST(IndiaArms, BindsThreeCardsAPieceAndNeverTakesBackASpentOne) {
    const SkillCard pack[] = {{1, "再跳", 1}, {2, "再跳", 1}, {3, "借风", 1}, {4, "追打"}, {0, "免六"}};
    IndiaArms arms;
    arms.Take(pack, Seat::Yellow);
    EXPECT_EQ(arms.Assign(4, 16), "点自己的棋子");
    EXPECT_EQ(arms.Assign(3, 0), "已经指定了");
    EXPECT_EQ(arms.Assign(4, 4), "只能指定给自己");
    EXPECT_EQ(arms.Assign(4, 1), "一枚最多三张");

    arms.Spend(1, Skill::JumpAgain);
    // The pack still lists card 1, but taking it again must not revive it. Its place on piece 1 is
    // free, though, so card 4 now fits.
    arms.Take(pack, Seat::Yellow);
    EXPECT_EQ(arms.Assign(1, 0), "这张已经用过");
    EXPECT_EQ(arms.Assign(4, 1), "追打 给了第 2 枚");
    arms.SentHome(1);
    arms.Take(pack, Seat::Yellow);
    EXPECT_THAT(arms.CardsOf(Seat::Yellow), IsEmpty());
}

TEST(IndiaTurn, OffersAFreeLeaveOnlyWhenNothingElseMoves) {
    IndiaPosition position;
    IndiaArms arms;
    arms.Add(Seat::Yellow, {1, "免六", 0});
    position[1] = {Lane, 2, 50};
    // A 3 takes piece 1 from lane cell 2 exactly home, so the card is not offered. A 4 would
    // overshoot, and only then may piece 0 leave without a six.
    EXPECT_THAT(IndiaTurn::Offer(position, arms, 0, 3, 0).moves, ElementsAre(IndiaMove{1, Home, 0, 50, 3}));
    EXPECT_THAT(IndiaTurn::Offer(position, arms, 0, 4, 0).moves, ElementsAre(IndiaMove{0, Track, 26, 0, 4}));
}

}  // namespace
}  // namespace ludo::IndiaRules
