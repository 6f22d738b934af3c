/*
 * Checks the two camera aids: a close-up that takes over as main camera while it follows an
 * object, and a prompt that teaches how to turn the view. The close-up tests read the eye through
 * whichever camera is main, so a hand-over that is not seamless shows up as movement. The prompt
 * tests go through offer, taps and confirmation, and then offer again to see what was remembered.
 */
#include "board/effects/effects_test.h"
#include "board/effects/ludo_close_up.h"
#include "board/effects/ludo_orbit_guide.h"
#include "engine/platform/input.h"
#include "engine/platform/settings.h"
#include "look/ludo_lang.h"

namespace ludo {
namespace {

class CloseUp : public EffectsTest {
protected:
    static Vec3 Eye() { return Camera::Main()->Owner().Position(); }

    /// The longest way that the view moves in one frame of the next `seconds`.
    float LongestStep(double seconds) {
        float longest = 0;
        for (const double end = Clock::Now() + seconds; Clock::Now() < end;) {
            const Vec3 before = Eye();
            robot.Frames();
            longest = std::max(longest, Length(Eye() - before));
        }
        return longest;
    }

    LudoCloseUp& closeUp = LudoCloseUp::Create(camera, track, {});
    Object& plane = Object::Create("plane").SetPosition(track[5]);
};

TEST_F(CloseUp, GlidesInFollowsAndGlidesBackWithoutAJump) {
    const Vec3 wideEye = Eye();
    closeUp.Show(plane);
    EXPECT_NE(Camera::Main(), &camera);
    // The new camera has to start from the wide camera's eye, or the switch itself would be a
    // jump.
    EXPECT_THAT(Eye(), IsAt(wideEye));
    EXPECT_LT(LongestStep(0.6), 1);

    plane.SetPosition(track[9]);
    robot.Frames();
    const float cell = LudoCloseUp::CellLength(track);
    // The aim is a point 0.32 cells above the square, in the middle of the picture. Its depth is
    // where 3.45 cells subtend 15 degrees: 3.45 / 0.268, or about 12.9 cells.
    EXPECT_THAT(Camera::Main()->WorldToViewport(track[9] + Axis::Up * (0.32f * cell)),
                IsAt(Vec3(0.5f, 0.5f, 3.45f * cell / std::tan(15 * DegToRad))));

    closeUp.Hide();
    robot.Wait(0.3);
    const Vec3 halfWay = Eye();
    closeUp.Show(plane);
    // Shown again on its way back, it must go on from where the eye is now, not from either end.
    EXPECT_THAT(Eye(), IsAt(halfWay));

    // Nobody calls Hide here: the plane's going inactive is enough to start the way back, and
    // Showing stays true until that glide is over.
    plane.SetActive(false);
    EXPECT_TRUE(LudoCloseUp::Showing());
    EXPECT_LT(LongestStep(0.7), 1);
    EXPECT_FALSE(LudoCloseUp::Showing());
    EXPECT_EQ(Camera::Main(), &camera);
}

TEST_F(CloseUp, CancellingOrDestroyingItGivesTheWideCameraBackAtOnce) {
    closeUp.Show(plane);
    closeUp.Cancel();
    EXPECT_FALSE(LudoCloseUp::Showing());
    EXPECT_EQ(Camera::Main(), &camera);

    closeUp.Show(plane);
    closeUp.Owner().Destroy();
    robot.Frames();
    EXPECT_FALSE(LudoCloseUp::Showing());
    EXPECT_EQ(Camera::Main(), &camera);
}

using OrbitGuide = EffectsTest;

TEST_F(OrbitGuide, BlocksUntilConfirmedAndComesBackUnlessDeclined) {
    LudoLang::Choose("zh-Hans");
    LudoOrbitGuide::Offer();
    // A second offer while the first is open must not stack up, as one confirmation below has to
    // end the blocking.
    LudoOrbitGuide::Offer();
    robot.Frames();
    Snapshot(robot, "guide");
    robot.TapAt({5, 5});
    robot.Tap("下次不用引导");
    // This tap takes back the choice made by the tap before it, so the next offer is shown again.
    robot.Tap("下次不再提示");
    EXPECT_TRUE(LudoOrbitGuide::Blocking());
    robot.Tap("知道了");
    EXPECT_FALSE(LudoOrbitGuide::Blocking());

    LudoOrbitGuide::Offer();
    robot.Tap("下次不用引导");
    Snapshot(robot, "guide-on");
    robot.Tap("知道了");
    // Loading the settings again proves that the choice was stored.
    Settings::Load();
    LudoOrbitGuide::Offer();
    EXPECT_FALSE(LudoOrbitGuide::Blocking());
}

TEST_F(OrbitGuide, TeachesTheMouseUntilThereIsATouchScreen) {
    constexpr std::string_view Mouse = "按住鼠标拖动，就可以绕着棋盘看。滚动滚轮拉近拉远。";
    constexpr std::string_view Fingers = "两个手指按住屏幕，一起滑动，就可以绕着棋盘看。张开两指拉近，捏合拉远。";
    LudoLang::Choose("zh-Hans");
    LudoOrbitGuide::Offer();
    robot.Frames();
    EXPECT_TRUE(Robot::Shows(Mouse));
    EXPECT_FALSE(Robot::Shows(Fingers));
    LudoOrbitGuide::Dismiss();

    robot.Touch(PointerEvent::Action::Down, 0, {5, 5});
    robot.Touch(PointerEvent::Action::Up, 0, {5, 5});
    LudoOrbitGuide::Offer();
    robot.Frames();
    EXPECT_TRUE(Robot::Shows(Fingers));
    EXPECT_FALSE(Robot::Shows(Mouse));
}

}  // namespace
}  // namespace ludo
