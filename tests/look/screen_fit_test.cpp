/*
 * Measures canvases of several sizes and compares the layout numbers derived from them: the side
 * panel's rows, the safe margins and the size of a card.
 */
#include "look/screen_fit.h"

#include "engine/core/screen.h"
#include "look/look_test.h"

namespace ludo {
namespace {

using ScreenFit = LookTest;

TEST_F(ScreenFit, TheSidePanelShrinksOnALowCanvas) {
    // A node of only 300 by 150 is not taken at its word: the measure reports a canvas height of
    // 1080.
    const LudoSideFit roomy = LudoUiFit::Measure(Kit::Node(canvas, "未排", Place::Centered(300, 150)));
    EXPECT_EQ(roomy.canvasH, 1080);
    EXPECT_NEAR(roomy.actionTop, 85.33f, 0.01f);
    EXPECT_NEAR(roomy.rowH, 52.67f, 0.01f);
    EXPECT_NEAR(roomy.guessTop, 418.44f, 0.01f);

    const LudoSideFit cramped = LudoUiFit::Measure(Kit::Node(canvas, "矮", Place::Centered(1280, 760)));
    EXPECT_EQ(cramped.rowH, 36);
    EXPECT_EQ(cramped.standH, 178);
    EXPECT_EQ(cramped.guessTop, 302);
}

TEST_F(ScreenFit, ANotchIsMeasuredInCanvasUnits) {
    robot.Resize(1200, 540);
    // 60 of 1200 and 27 of 540 pixels are both a twentieth of the screen. The negative inset must
    // count as zero.
    Screen::SetSafeInsets({.left = 60, .bottom = 27, .right = -10});
    const LudoSideFit fit = LudoUiFit::Measure(canvas.Area());
    // The insets are static, so they are cleared before the checks and do not reach the next test.
    Screen::SetSafeInsets({});

    EXPECT_NEAR(fit.safeLeft, fit.canvasW / 20, 0.01f);
    EXPECT_NEAR(fit.safeBottom, fit.canvasH / 20, 0.01f);
    EXPECT_EQ(fit.safeRight, 0);
    EXPECT_EQ(fit.safeTop, 0);
    EXPECT_NEAR(LudoScreen::PhonePx(1080, LudoScreen::PhoneBarPx), 88.6f, 0.05f);
}

TEST_F(ScreenFit, ACardStaysWithinItsCanvasAndItsLimits) {
    // The margin is 36 on each side: 600 - 72 = 528, while the width stops at its limit of 920. On
    // 300 by 250 the lower limits of 280 and 220 hold, and the smallest canvas gets the full card.
    const std::pair<Vec2, Vec2> cases[] = {
        {{1000, 600}, {920, 528}}, {{300, 250}, {280, 220}}, {{300, 150}, {920, 860}}};
    for (const auto& [canvasSize, cardSize] : cases) {
        UiRect& card = UiRect::Create(Canvas::AddInWorld(Object::Create("牌"), canvasSize), "卡");
        LudoUiFit::PlaceCard(card, 920, 860, 36);
        EXPECT_EQ(card.Size(), cardSize);
    }
}

}  // namespace
}  // namespace ludo
