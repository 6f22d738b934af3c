/*
 * Pins the conventions that other code builds on: the handedness and order of rotations, the exact
 * output of a seeded generator, the counting of text in UTF-16 units, and ray hits against posed
 * colliders. Expected values are worked out by hand, not taken from a second implementation. The
 * raycast test puts objects into the shared scene, so it ends by clearing it.
 */
#include <gtest/gtest.h>

#include "engine/core/collider.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/utf.h"

namespace ludo {
namespace {

bool Near(Vec3 a, Vec3 b) {
    return Length(a - b) < 1e-3f;
}

TEST(Rotations, AreLeftHandedAndTurnAboutZThenXThenY) {
    EXPECT_TRUE(Near(Euler(0, 90, 0) * Axis::Forward, Axis::Right));
    EXPECT_TRUE(Near(Euler(90, 0, 0) * Axis::Forward, Axis::Down));
    // About Z first, Right turns to Up; about X, Up turns to Forward; about Y, Forward turns to
    // Right. Another order would end elsewhere.
    EXPECT_TRUE(Near(Euler(90, 90, 90) * Axis::Right, Axis::Right));
    EXPECT_TRUE(Near(EulerAngles(Euler(20, 250, 310)), {20, 250, 310}));
}

TEST(Rotations, SurviveOppositeAndParallelAxes) {
    for (const Vec3& axis : {Axis::Up, Axis::Down, Axis::Right, Axis::Back, Normalized(Vec3{1, 2, 3})}) {
        EXPECT_TRUE(Near(FromToRotation(axis, -axis) * axis, -axis));
        EXPECT_TRUE(Near(LookRotation(axis) * Axis::Forward, axis));
    }
    EXPECT_EQ(LookRotation({}), Quat{});
}

TEST(RandomNumbers, ASeedGivesTheSameSequenceEverywhere) {
    Random random{0};
    // Shifting by 11 leaves 53 bits, as many as a double holds exactly, and the factor scales them
    // into [0, 1).
    EXPECT_EQ(random.NextDouble(), (0xe220a8397b1dcdaf >> 11) * 0x1p-53);
    EXPECT_EQ(random.Below(1000), 431);
}

TEST(RandomNumbers, NoiseIsContinuousAcrossCellsAndVaries) {
    float low = 1, high = 0;
    for (float x = -8; x < 8; x += 0.01f) {
        const float value = PerlinNoise(x, 0.37f);
        EXPECT_NEAR(value, PerlinNoise(x + 0.01f, 0.37f), 0.02f);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_GT(high - low, 0.3f);
}

TEST(Text, CountsAndCutsUtf16UnitsWithoutSplittingAPair) {
    EXPECT_EQ(Utf::Length("a飞😀"), 4);
    // The emoji takes units 3 and 4, so a cut at 3 drops it whole.
    EXPECT_EQ(Utf::Cut("a飞😀", 3), "a飞");
    EXPECT_EQ(Utf::Cut("a飞😀", 9), "a飞😀");
    EXPECT_EQ(Utf::Trim("\u3000 飞 行\n"), "飞 行");
    EXPECT_EQ(Utf::Encode(Utf::Decode("é\xE9\xC0\x80😀\xE9\xA3")), "é\uFFFD\uFFFD😀\uFFFD");
}

TEST(Raycasts, HitActiveCollidersNearestFirstThroughTheirPose) {
    Object& box = Object::Create("box").SetLocalPosition({0, 0, 10}).SetLocalRotation(Euler(0, 90, 0));
    box.SetLocalScale({4, 1, 1}).Add<BoxCollider>();
    Object& ball = Object::Create("ball").SetLocalPosition({0, 0, 5}).SetLocalScale({2, 1, 1});
    ball.Add<SphereCollider>();

    const std::vector<RayHit> hits = RaycastAll({});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[0].distance, 4, 1e-4);
    // The quarter turn lays the box's long side along the ray: 10 - 4 / 2 = 8. The ball's radius
    // follows its largest scale: 5 - 2 / 2 = 4.
    EXPECT_NEAR(hits[1].distance, 8, 1e-4);
    ball.SetActive(false);
    EXPECT_EQ(Raycast({})->object, &box);
    EXPECT_FALSE(Raycast({}, 7));
    // At x = 0.6 the ray passes the box, which reaches 0.5 to the side. The ball would be in the
    // way if it were still active.
    EXPECT_FALSE(Raycast({.origin = {0.6f, 0, 0}}));
    Scene::Clear();
}

}  // namespace
}  // namespace ludo
