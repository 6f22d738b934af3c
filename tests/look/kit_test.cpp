/*
 * Tests the widget kit on a canvas with real touches: where places put a rectangle, how keys sink
 * and come back, which layer hears a tap, and what gets translated. Several tests take the aim
 * point before pressing, so that a key that moves or is hidden doesn't shift the finger.
 */
#include "look/look_test.h"

namespace ludo {
namespace {

using enum PointerEvent::Action;
using Widgets = LookTest;

TEST_F(Widgets, PlacesLieWhereTheySay) {
    const UiRect& parent = Kit::Node(canvas, "框", Place::Pin(Anchor::BottomLeft, {0, 0}, {400, 200}));
    // The expected rectangles count from the bottom left of a 400 by 200 parent, while At and Row
    // measure down from the top: 200 - 20 - 30 = 150. Inset takes left, bottom, right and top, so
    // Fill becomes 400 - 10 - 30 = 360 wide.
    const std::pair<Place, Rect> cases[] = {
        {Place::Box(0.25f, 0, 1, 0.5f), {100, 0, 300, 100}},
        {Place::Fill().Inset(10, 20, 30, 40), {10, 20, 360, 140}},
        {Place::At(10, 20, 50, 30), {10, 150, 50, 30}},
        {Place::At(10, 20, 50, 30).Inset(1, 2, 3, 4), {11, 152, 46, 24}},
        {Place::Row(20, 30, 10), {10, 150, 380, 30}},
        {Place::Right(10, 50, 30).Moved(0, 5), {340, 90, 50, 30}},
    };
    for (const auto& [place, expected] : cases) {
        const Rect rect = Kit::Node(parent, "块", place).RectIn(parent);
        EXPECT_LT(Length(rect.Min() - expected.Min()) + Length(rect.Max() - expected.Max()), 0.01f) << expected.x;
    }
}

TEST_F(Widgets, AHeldKeySinksAndSlidingOffRestoresItWithoutAClick) {
    int clicks = 0;
    const KeyWidget key =
        Kit::Key(canvas, "退出", Place::Centered(200, 80), {.skin = LudoFinish::ClearGlass()}, [&] { ++clicks; });
    const UiRect& area = key.plate->Area();
    const RawImage& cap = *key.Owner().Find("玻璃左")->Get<RawImage>();
    const Vec2 centre = robot.Aim("退出");

    robot.Touch(Down, 0, centre);
    // A second finger on the same key must not sink it further: it stays 3 down and 77 high.
    robot.Touch(Down, 1, centre);
    EXPECT_EQ(area.Position(), Vec2(0, -3));
    EXPECT_EQ(area.Size(), Vec2(200, 77));
    EXPECT_FLOAT_EQ(cap.GetColor().r, 0.58f);

    for (const int finger : {0, 1}) robot.Touch(Move, finger, {10, 10});
    EXPECT_EQ(area.Position(), Vec2(0, 0));
    EXPECT_EQ(area.Size(), Vec2(200, 80));
    EXPECT_EQ(cap.GetColor(), Color::White);
    // Both fingers lift away from the key, so neither counts as a click.
    for (const int finger : {0, 1}) robot.Touch(Up, finger, {10, 10});
    EXPECT_EQ(clicks, 0);

    robot.Tap("退出");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ButtonsMadeLaterSinkTooUnlessDisabledAndComeBackWhenHidden) {
    robot.Frames();
    Button& button = Button::On(Kit::Card(canvas, "矮键", Place::Centered(200, 28), Color::White), [] {});
    robot.Wait(0.5);
    const Vec2 centre = robot.Aim("矮键");

    robot.Touch(Down, 0, centre);
    EXPECT_EQ(button.Area().Position().y, -3);
    // This low key moves down by 3 but keeps its height, unlike the 80 high one above.
    EXPECT_EQ(button.Area().Height(), 28);
    // Hiding it under the finger has to undo the sinking, or it would come back already pressed.
    button.SetVisible(false);
    EXPECT_EQ(button.Area().Position().y, 0);
    robot.Touch(Up, 0, centre);

    button.SetInteractable(false).SetVisible(true);
    robot.Touch(Down, 0, centre);
    EXPECT_EQ(button.Area().Position().y, 0);
}

TEST_F(Widgets, AShadeReplacesItsNamesakeAndHearsTheTapsThatNoKeyTakes) {
    int behind = 0, onShade = 0, onKey = 0;
    Kit::Key(canvas, "后面", Place::Fill(), {}, [&] { ++behind; });
    // A Ref tells when its object is gone, so it turns false once the second shade of that name
    // takes over.
    const Ref<Image> earlier = Kit::Shade(canvas, "层", Color::Black);
    const Image& shade = Kit::Shade(canvas, "层", Color::Black, [&] { ++onShade; });
    Kit::Key(shade, "好", Place::Centered(200, 80), Kit::GoldKey(28), [&] { ++onKey; });

    robot.Tap("好");
    robot.TapAt({10, 10});
    EXPECT_FALSE(earlier);
    EXPECT_EQ(std::tie(behind, onShade, onKey), std::tuple(0, 1, 1));
}

TEST_F(Widgets, AFieldTranslatesItsPlaceholderButNeverWhatIsTyped) {
    SetTable("en", "密码\tPassword");
    TextField& field = Kit::Field(canvas, "密码", Place::Centered(500, 64), {.skin = Skin::Rounded(28, Color::Black)});
    LudoLang::Choose("en");
    robot.Tap("Password");
    // The typed word is also an entry of the table, so a field that translated its content would
    // turn it into Password.
    robot.Type("密码");
    // Switching there and back makes the texts be translated anew, with the typed one already in
    // place.
    LudoLang::Choose("zh-Hans");
    LudoLang::Choose("en");
    robot.Frames();
    EXPECT_EQ(field.Text(), "密码");
    EXPECT_THAT(Robot::Texts(), testing::ElementsAre("密码"));
}

}  // namespace
}  // namespace ludo
