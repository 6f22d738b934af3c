/*
 * Plays the card demo by taps: the first zooms in, further ones bend the card and then turn it
 * over. The table is built by the fixture, and the demo is added to it by each test, so a test can
 * look at or alter the scene first. Most checks read the bounds of the card meshes, the rest
 * compare screenshots.
 */
#include <numeric>

#include "demo/card_table.h"
#include "support/engine_test.h"

namespace Morva::Poker {
namespace {

class CardPeek : public EngineTest {
protected:
    CardPeek() { robot.Resize(1280, 600); }

    PokerHandDemo& Begin() { return Object::Create("Hand").Add<PokerHandDemo>(table); }

    /// Taps a point of the card that stays in the picture during the close-up.
    void TapCard(int card, int times = 1) {
        const Vec3 place = table.cards[card]->Owner().Position();
        // Scaling x by 0.65 moves the point from the card's centre towards the middle of the
        // table.
        for (int i = 0; i < times; ++i) robot.TapAt(table.view->WorldToScreen(place * Vec3{0.65f, 1, 1}));
    }

    // A card that lies flat has no height, so any height means that it is bent or raised.
    float Lift(int card) const { return table.cards[card]->WorldBounds().Size().y; }

    PokerHandSettings table = BuildCardTable();
};

TEST_F(CardPeek, TapsZoomInThenBendAndTurnTheCard) {
    Begin();
    // Card 1 does not start the demo, however often it is tapped; card 0 has to come first.
    TapCard(1, 2);
    robot.Wait(1);
    Snapshot(robot, "cards-table");
    EXPECT_NEAR(Lift(1), 0, 1e-5) << "nothing moves before the first card is tapped";

    TapCard(0);
    robot.Wait(1);
    EXPECT_FLOAT_EQ(table.view->orthographicSize, 0.032f);
    EXPECT_FALSE(table.openCards[0]->Enabled());
    // The tap on card 0 also raises card 1, while card 2 stays flat.
    EXPECT_GT(Lift(1), 0.005f);
    EXPECT_NEAR(Lift(2), 0, 1e-5);

    TapCard(0, 4);
    robot.Wait(1);
    Snapshot(robot, "cards-lifted");
    const Bounds bent = table.cards[0]->WorldBounds();
    EXPECT_GT(bent.max.y, 0.012f);
    EXPECT_NEAR(bent.min.z, -0.032f, 0.001f) << "the far edge stays on the table";

    // With these, card 0 has had ten taps, which is enough to turn it over.
    TapCard(0, 5);
    robot.Wait(0.7);
    Snapshot(robot, "cards-turning");
    robot.Wait(1);
    Snapshot(robot, "cards-turned");
    EXPECT_NEAR(Lift(0), 0, 1e-4);
    EXPECT_NEAR(table.cards[0]->WorldBounds().Center().z, 0, 0.001f);
    const Color middle = engine.Screenshot().Get(640, 120);
    // The weakest channel is tested, so a strongly coloured pixel would fail where a white one
    // passes.
    EXPECT_GT(std::min({middle.r, middle.g, middle.b}), 0.7f) << "the white face is up";
}

TEST_F(CardPeek, TheRimPulsesOnlyWhileItIsSwitchedOn) {
    PokerHandDemo& demo = Begin();
    const auto changes = [&] {
        // Lets a change of the switch take effect before the first picture is taken.
        robot.Frames();
        const Bitmap before = engine.Screenshot();
        robot.Wait(0.5);
        return engine.Screenshot().pixels != before.pixels;
    };
    EXPECT_TRUE(changes());
    demo.movingHighlight = false;
    EXPECT_FALSE(changes());
}

TEST_F(CardPeek, DisablingPutsThePictureBack) {
    const MeshPtr mesh = table.cards[0]->mesh;
    const Bitmap before = engine.Screenshot();
    PokerHandDemo& demo = Begin();
    TapCard(0, 7);
    robot.Wait(2);
    demo.SetEnabled(false);
    robot.Frames();

    EXPECT_EQ(table.cards[0]->mesh, mesh);
    const Bitmap after = engine.Screenshot();
    const auto differing =
        std::inner_product(after.pixels.begin(), after.pixels.end(), before.pixels.begin(), 0, std::plus{},
                           [](Color32 a, Color32 b) { return std::abs(a.r - b.r) > 40; });
    EXPECT_LT(differing, 50);
}

TEST_F(CardPeek, ASceneWithoutItsBonesOrCardsIsLeftAlone) {
    const Vec3 eye = table.view->Owner().Position();
    // The first demo lacks a bone of the expected name and the second has no cards. Each gives one
    // warning and leaves the camera alone.
    table.cards[1]->bones[2]->SetName("Tip");
    Begin();
    Object::Create("Empty").Add<PokerHandDemo>(PokerHandSettings{.view = table.view});
    TapCard(0);
    robot.Wait(1);
    EXPECT_EQ(table.view->Owner().Position(), eye);
    EXPECT_EQ(log.Warnings().size(), 2u);
}

}  // namespace
}  // namespace Morva::Poker
