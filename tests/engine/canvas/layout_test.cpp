/*
 * Checks where rectangles end up under anchors, stretching and the column, row and grid layouts,
 * when a layout runs again, and which labels count as visible. Tests build a small tree on the
 * fixture's canvas, run Step or Ui::LayOut where a layout must place children, and compare screen
 * rectangles. These are measured from the bottom left corner, so something pinned 80 below the top
 * has its upper edge at 1080 - 80 = 1000.
 */
#include "engine/canvas/layout.h"

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/group.h"
#include "engine/canvas/label.h"
#include "engine/canvas/mask.h"

namespace ludo {
namespace {

using Placement = CanvasFixture;

struct ResizeCounter : Widget {
    void OnResized() override { ++count; }
    int count = 0;
};

struct CountingLayout : Layout {
    SizeWish Measure(std::span<UiRect* const>, Along) const override { return {}; }
    // Arrange is told its axis; counting only X makes one pass one run.
    void Arrange(std::span<UiRect* const>, Along axis) const override { runs += axis == Along::X; }
    mutable int runs = 0;
};

TEST_F(Placement, TheCanvasFollowsTheScreenAndTellsWhatIsResized) {
    auto& counter = UiRect::Create(*canvas, "half").SetBounds({0.5f, 0}, {1, 1}).Owner().Add<ResizeCounter>();
    Screen::SetSize(960, 2160);
    Step();
    // The width has halved and the height doubled, so the two ratios cancel out.
    EXPECT_FLOAT_EQ(canvas->Scale(), 1);
    EXPECT_THAT(counter.Area().ScreenRect(), IsRect(480, 0, 480, 2160));
    EXPECT_EQ(counter.count, 1);

    // Now the height alone sets the scale, 2160 / 1080 = 2, which leaves 960 / 2 = 480 units of
    // width. The counter shrinks in units while its pixels stay the same.
    canvas->SetMatch(1);
    EXPECT_EQ(canvas->Size(), Vec2(480, 1080));
    EXPECT_THAT(counter.Area().ScreenRect(), IsRect(480, 0, 480, 2160));
    // A move is not a resize: the second count comes from the new scale.
    counter.Area().SetPosition({5, 5});
    EXPECT_EQ(counter.count, 2);
}

TEST_F(Placement, AnchorsPivotsAndOffsetsHoldAtOnce) {
    UiRect& card = UiRect::Create(*canvas, "card");
    EXPECT_THAT(card.ScreenRect(), IsRect(910, 490, 100, 100));
    UiRect& inner = UiRect::Create(card, "inner").SetPivot(Anchor::TopLeft).Stretch(1, 2, 3, 4);
    // The card's top right corner lands on (1900, 1000), so it spans 1500 to 1900 and 800 to 1000.
    card.Pin(Anchor::TopRight, {-20, -80}, {400, 200});
    EXPECT_THAT(inner.ScreenRect(), IsRect(1501, 802, 396, 194));
    EXPECT_THAT(inner.PinTopLeft(10, 20, 30, 40).ScreenRect(), IsRect(1510, 940, 30, 40));
    // Narrowing the strip to 100 keeps its middle on the card's, at 1700.
    EXPECT_THAT(inner.PinAcrossTop(10, 50, 20).SetWidth(100).ScreenRect(), IsRect(1650, 940, 100, 50));

    // The card, now 800 by 400, turns about its top right corner at (1900, 1000), so its length
    // hangs below that point and its height reaches to the right.
    card.SetAngle(90).Owner().SetLocalScale(2);
    EXPECT_THAT(card.ScreenRect(), IsRect(1900, 200, 400, 800));
    card.Owner().SetLocalPosition({0, 0, 0});
    EXPECT_EQ(card.Position(), Vec2(-960, -540));
}

TEST_F(Placement, RectanglesFindTheirParentInWhateverOrderTheyAreBuilt) {
    Object& root = Object::Create("late");
    // Stretched while nothing above it is a canvas yet; the margin of 10 must take hold once the
    // root becomes one.
    UiRect& early = UiRect::Create(root.AddChild("plain"), "early").Stretch(10);
    root.Add<Canvas>();
    EXPECT_THAT(early.ScreenRect(), IsRect(10, 10, 1900, 1060));

    root.SetParent(&Plate(*canvas, {100, 100, 200, 200}).Owner());
    EXPECT_THAT(early.ScreenRect(), IsRect(110, 110, 180, 180));
}

TEST_F(Placement, AColumnGrowsWithItsWrappedRows) {
    UiRect& column = UiRect::Create(*canvas, "column").PinTopLeft(0, 80, 300, 0);
    // The padding leaves 300 - 10 - 20 = 270 of width. The row gives 21 to the dot and 9 to the
    // gap, so the words get 240: eight characters of 30 to a line, and 18 characters need three
    // lines.
    column.Owner().Add<ColumnLayout>(StackOptions{.spacing = 12, .padding = {10, 20, 4, 16}});
    column.Owner().Add<HeightFitter>();
    Image& head = Image::Create(column, "head");
    SizeHint::Set(head, {.minHeight = 60});
    UiRect& row = UiRect::Create(column, "row");
    row.Owner().Add<RowLayout>(StackOptions{.spacing = 9});
    SizeHint::Set(Image::Create(row, "dot"), {.minWidth = 21, .height = 10});
    Label& words = Label::Create(row, "words", "飞行棋飞行棋飞行棋飞行棋飞行棋飞行棋", 30);
    SizeHint::Set(words, {.flexibleWidth = 1});
    Ui::LayOut();

    const float height = words.PreferredHeight();
    EXPECT_EQ(words.LineCount(), 3);
    EXPECT_THAT(head.Area().ScreenRect(), IsRect(10, 936, 270, 60));
    EXPECT_THAT(words.Area().ScreenRect(), IsRect(40, 924 - height, 240, height));
    EXPECT_FLOAT_EQ(column.Height(), 4 + 60 + 12 + height + 16);

    words.SetText("棋");
    head.SetVisible(false);
    Step();
    EXPECT_THAT(words.Area().ScreenRect(), IsRect(40, 996 - height / 3, 240, height / 3));
    // Laying out is enough for the destroyed row to drop out, without a frame's end; only the
    // padding remains, 4 + 16.
    row.Owner().Destroy();
    Ui::LayOut();
    EXPECT_EQ(column.Height(), 20);
}

TEST_F(Placement, AGridFillsRowByRow) {
    UiRect& grid = UiRect::Create(*canvas, "grid").PinTopLeft(0, 80, 500, 0);
    // Two cells and their gap take 420 of the 492 inside the padding, so a row starts at 4 + 36 =
    // 40. The lone third cell lines up with the first column instead of being centred by itself.
    grid.Owner().Add<GridLayout>(GridOptions{2, {200, 50}, {20, 10}, {4, 4, 4, 12}, Align::UpperCenter});
    grid.Owner().Add<HeightFitter>();
    UiRect::Create(grid, "a");
    const UiRect &second = UiRect::Create(grid, "b"), &third = UiRect::Create(grid, "c");
    Step();
    EXPECT_THAT(second.ScreenRect(), IsRect(260, 946, 200, 50));
    EXPECT_THAT(third.ScreenRect(), IsRect(40, 886, 200, 50));
    EXPECT_EQ(grid.Height(), 126);
}

TEST_F(Placement, LayoutsRunOnlyAfterAChange) {
    auto& layout = UiRect::Create(*canvas, "list").Owner().Add<CountingLayout>();
    Label& label = Label::Create(layout, "label", "same");
    Step(3);
    // Setting equal values, or a colour, must not cause another run.
    label.SetText("same").SetFontSize(label.FontSize()).SetColor(Color::Black);
    Step();
    EXPECT_EQ(layout.runs, 1);
    label.SetText("other");
    Step(2);
    EXPECT_EQ(layout.runs, 2);
}

TEST_F(Placement, VisibleLabelsComeBackToFrontAndCutToTheirMasks) {
    Label::Create(Canvas::Create(nullptr, "top", {.order = 5}), "", "<color=#FF0000>上</color>").SetColorTags();
    Image& window = Plate(*canvas, {100, 100, 50, 200});
    window.Owner().Add<RectMask>();
    Label& cut = Label::Create(window, "", "飞行棋", 40, Align::MiddleLeft).SetOverflow();
    cut.Area().Stretch();
    // Lies 500 above its place in the window, so the mask hides it entirely.
    Label::Create(window, "", "outside").Area().SetPosition({0, 500});
    Label::Create(*canvas, "", "inactive").SetVisible(false);
    Label::Create(*canvas, "", "faded").Owner().Add<Group>().SetOpacity(0);
    Label::Create(*canvas, "", "doomed").Owner().Destroy();

    const std::vector<VisibleLabel> labels = Ui::VisibleLabels();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].label, &cut);
    EXPECT_EQ(labels[0].rect.width, 50);
    EXPECT_EQ(labels[1].text, "上");
    // The plate covers 90 to 120 by 290 to 320, and the window ends at 100 on the left and 300 at
    // the top.
    EXPECT_THAT(Ui::VisibleRect(Plate(window, {-10, 190, 30, 30}).Owner()).value(), IsRect(100, 290, 20, 10));
    window.SetVisible(false);
    EXPECT_FALSE(Ui::VisibleRect(cut.Owner()));
}

}  // namespace
}  // namespace ludo
