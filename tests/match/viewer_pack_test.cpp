#include "match/viewer_pack.h"

#include <gtest/gtest.h>

#include "engine/core/stopwatch.h"

namespace ludo {
namespace {

TEST(ViewerPack, ALongPackCostsItsLengthAtEveryPoll) {
    // A server may list any number of cards, and every poll holds the new pack against the one before.
    constexpr int Cards = 100'000;
    std::vector<SkillCard> cards;
    for (int id = 1; id <= Cards; ++id) cards.push_back({.id = id, .name = "护盾", .plane = id % 16});
    ViewerPack pack;
    pack.Set(cards);

    const Stopwatch watch;
    pack.Set(cards);
    cards.erase(cards.begin());
    pack.Set(cards);
    EXPECT_LT(watch.Seconds(), 1);
    ASSERT_EQ(pack.Cards().size(), Cards - 1);
    EXPECT_EQ(pack.Cards().front().id, 2);
}

}  // namespace
}  // namespace ludo
