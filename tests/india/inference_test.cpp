/*
 * Plays random matches through the rules and checks that TryInfer rebuilds what happened from the
 * states before and after alone. IndiaTurn::Land and Fire change the position and arms in place,
 * so copies are taken before them. A second test feeds in ends that no single move reaches.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "india/india_inference.h"
#include "india/rules/india_turn.h"

namespace ludo {
namespace {

TEST(IndiaInference, RecoversEveryMoveCaptureAndShotOfWholeMatches) {
    std::array<int, 5> shotsSeen{};
    for (const int seed : {1, 2}) {
        Random random{seed};
        IndiaPosition position{};
        IndiaArms arms;
        // The position carries over while the seat is drawn at random, so a match ends when a seat
        // that has won is drawn.
        for (int seat = 0; !IndiaRules::HasWon(position, seat); seat = random.Below(SeatCount)) {
            const std::vector<IndiaMove> moves = IndiaRules::LegalMoves(position, seat, 1 + random.Below(6));
            if (moves.empty()) continue;
            const IndiaPosition before = position;
            const IndiaArms armsBefore = arms;

            const IndiaMove move = moves[random.Below(std::ssize(moves))];
            const IndiaTurn::Landing landing = IndiaTurn::Land(position, arms, move);
            const std::vector<int> targets = IndiaTurn::ShotTargets(position, arms, move.piece, before[move.piece]);
            // With no targets the expected shot is -1, the value inferred must hold too.
            const int target = targets.empty() ? -1 : targets[random.Below(std::ssize(targets))];
            if (target >= 0)
                ++shotsSeen[static_cast<int>(IndiaTurn::Fire(position, arms, move.piece, target, move.dice))];

            const auto inferred = TryInfer(before, armsBefore, position, arms.Hp());
            ASSERT_TRUE(inferred);
            ASSERT_EQ(inferred->move, move);
            ASSERT_EQ(inferred->captured, landing.sentHome);
            ASSERT_EQ(inferred->shot, target);
        }
    }
    // Keeps the loop above from passing without having met all three outcomes.
    for (const auto shot : {IndiaArms::Shot::Healed, IndiaArms::Shot::Hit, IndiaArms::Shot::SentHome}) {
        EXPECT_GT(shotsSeen[static_cast<int>(shot)], 0);
    }
}

TEST(IndiaInference, FindsNothingWhereNoSingleMoveLeads) {
    IndiaPosition before{};
    before[0] = {IndiaZone::Track, 30, 4};
    // From cell 30 these ends are eight ahead, three back and a default piece.
    for (const IndiaPiece& end : {IndiaPiece{IndiaZone::Track, 38, 12}, {IndiaZone::Track, 27, 1}, {}}) {
        IndiaPosition after = before;
        after[0] = end;
        EXPECT_FALSE(TryInfer(before, {}, after, {}));
    }
}

}  // namespace
}  // namespace ludo
