/*
 * Draws frames offscreen and reads their pixels back to check slicing, masks, colours, text and
 * canvases in the world. Draw runs one frame, paints it and keeps the result in `frame`; At and
 * Count read that copy, so a change shows only after another Draw. Both take canvas units and
 * halve them to find pixels.
 */
#include <fmt/format.h>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/group.h"
#include "engine/canvas/label.h"
#include "engine/canvas/mask.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "support/matchers.h"

namespace ludo {
namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

/// A black screen on which a unit is half a pixel.
class Painting : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        // Half the size the canvas was made for in both directions, so it keeps its 1920 by 1080
        // units at a scale of 0.5.
        Screen::SetSize(960, 540);
        Ui::LayOut();
        graphics.paintOverlay = Ui::Paint;
        auto& camera = Object::Create("camera").SetPosition({0, 0, -5}).Add<Camera>();
        camera.background = Background::Color;
        camera.postProcessing = false;
    }

    void Draw() {
        Step();
        graphics.Draw();
        frame = graphics.ReadFrame();
    }

    Color At(int x, int y) const { return frame.Get(x / 2, y / 2); }

    /// The pixels of that colour in a rectangle of units.
    int Count(Rect rect, Color color) const {
        int count = 0;
        for (int y = RoundToInt(rect.y / 2); y < RoundToInt(rect.Top() / 2); ++y) {
            for (int x = RoundToInt(rect.x / 2); x < RoundToInt(rect.Right() / 2); ++x) {
                // Compares exactly, so pixels blended at an edge are not counted.
                count += frame.At(x, y) == Color32::From(color);
            }
        }
        return count;
    }

    // Declared before `graphics`, so that it is built first and destroyed last.
    Window window{{.width = 960, .height = 540, .headless = true}};
    Graphics graphics{Graphics::Output::Offscreen};
    Bitmap frame;
};

TEST_F(Painting, NineSliceKeepsItsBordersUntilTheyMustShrink) {
    // The middle third of the 120 pixel texture: the part that a border of 40 leaves free to
    // stretch.
    const auto inside = [](int v) { return v >= 40 && v < 80; };
    const SpritePtr sprite = Sprite::Create(
        Texture::Paint(120, 120, [&](int x, int y) { return inside(x) && inside(y) ? Green
                                                            : x < 60               ? Red
                                                                                   : Blue; }),
        Border::All(40));
    Plate(*canvas, {0, 0, 600, 200}).SetSprite(sprite).SetSliced();
    // Two borders of 40 do not fit into a width of 40, so each shrinks to 20 and no green is left:
    // red up to 20, blue after it.
    Plate(*canvas, {0, 300, 40, 200}).SetSprite(sprite).SetSliced();
    // The square sprite keeps its shape in the 600 by 120 plate as a square of 120 about the
    // middle, from 240 to 360. So 230 is bare and 250 is red.
    Plate(*canvas, {0, 600, 600, 120})
        .SetSprite(sprite)
        .SetKeepAspect()
        .Area()
        .SetPivot(Anchor::Bottom)
        .SetPosition({300, 600});
    Draw();
    EXPECT_THAT(At(36, 100), Shows(Red));
    EXPECT_THAT(At(56, 100), Shows(Green));
    EXPECT_THAT(At(544, 100), Shows(Green));
    EXPECT_THAT(At(564, 100), Shows(Blue));
    EXPECT_THAT(At(14, 400), Shows(Red));
    EXPECT_THAT(At(24, 400), Shows(Blue));
    EXPECT_THAT(At(230, 660), Shows(Color::Black));
    EXPECT_THAT(At(250, 660), Shows(Red));
}

TEST_F(Painting, MasksCutToRectanglesAndShapes) {
    const SpritePtr disc = Sprite::Create(
        Texture::Paint(64, 64, [](int x, int y) { return Color::White.WithAlpha(Length(Vec2{x, y} - 31.5f) < 32); }));
    Image& outer = Plate(*canvas, {100, 100, 300, 400}, Blue);
    outer.Owner().Add<RectMask>();
    // The disc has its centre at (300, 300) and a radius of 200, so it reaches past the right edge
    // of `outer` at 400. As a mask it only cuts its children and is not painted itself.
    Image& shape = Plate(outer, {0, 0, 400, 400}).SetSprite(disc);
    shape.Owner().Add<ShapeMask>();
    Plate(shape, {-100, -100, 600, 300}, Red);
    Plate(*canvas, {600, 100, 100, 100}, Green);
    Draw();
    EXPECT_THAT(At(300, 200), Shows(Red));
    EXPECT_THAT(At(110, 110), Shows(Blue)) << "outside the disc";
    EXPECT_THAT(At(300, 400), Shows(Blue)) << "the disc itself";
    EXPECT_THAT(At(420, 280), Shows(Color::Black)) << "outside the rectangle";
    EXPECT_THAT(At(650, 150), Shows(Green));
}

TEST_F(Painting, ColoursMultiplyAndLaterThingsLieOnTop) {
    Plate(Canvas::Create(nullptr, "under", {.order = -1}), {0, 0, 400, 100}, Blue);
    UiRect& faded = UiRect::Create(*canvas, "faded").Stretch();
    faded.Owner().Add<Group>().SetOpacity(0.5f);
    // Yellow times red is red; at half opacity over the blue canvas below it gives (0.5, 0, 0.5).
    Plate(faded, {0, 0, 100, 100}, {1, 1, 0}).SetTint(Red);
    Plate(*canvas, {100, 0, 100, 100}, Red);
    const TexturePtr halves = Texture::Paint(8, 8, [](int, int y) { return y < 4 ? Red : Green; });
    // The cut begins at row 0.6 * 8 = 4.8, within the green rows, which start at 4. It overlaps
    // the red plate from 150 to 200, where the later sibling must win.
    RawImage::Create(*canvas, "upper half", halves).SetUv({0, 0.6f, 1, 0.4f}).Area().Pin({}, {150, 0}, {100, 100});
    // In pixels this runs from 100.8 to 101.3 and covers no pixel's centre, so it would vanish if
    // it were not widened to a whole row.
    Plate(*canvas, {0, 201.6f, 100, 1});
    Draw();
    EXPECT_THAT(At(50, 50), Shows(Color(0.5f, 0, 0.5f)));
    EXPECT_THAT(At(170, 20), Shows(Green));
    EXPECT_EQ(Count({0, 190, 100, 20}, Color::White), 50) << "a hairline is one pixel high";
}

TEST_F(Painting, TextIsAsSharpScaledUpAsAtThatSize) {
    Label& label = Label::Create(*canvas, "", "飞行 Ludo", 80, Align::Center).SetOverflow();
    Draw();
    const Bitmap large = frame;
    label.SetFontSize(20).Owner().SetLocalScale(4);
    Draw();
    // Guards the comparison below, which two blank frames would pass as well.
    EXPECT_GT(Count({700, 440, 520, 200}, Color::White), 300);
    // Size 20 at scale 4 must match size 80 pixel for pixel, which enlarging small glyphs could
    // not achieve.
    EXPECT_TRUE(frame.pixels == large.pixels);
}

TEST_F(Painting, LabelsShowTagsShadowsAndOutlines) {
    Label& label = Label::Create(*canvas, "", "■<color=#00FF00>■</color>", 100, Align::Center).SetOverflow();
    label.SetFont(Font::Load("NotoSansSC")).SetColorTags().SetShadow(Blue, {0, -20}).SetOutline(Red, {6, -6});
    Draw();
    EXPECT_THAT(At(910, 540), Shows(Color::White));
    EXPECT_THAT(At(1010, 540), Shows(Green));
    // Above the square, although the outline's offset points down: the outline is drawn on the
    // opposite side too.
    EXPECT_THAT(At(910, 584), Shows(Red));
    EXPECT_THAT(At(910, 486), Shows(Blue));
}

TEST_F(Painting, ACanvasInTheWorldIsSeenByTheCameraAndTakesNoTaps) {
    // 200 units at 0.01 make the badge 2 by 2 in the world, 5 away from the camera.
    Canvas& badge = Canvas::AddInWorld(Object::Create("badge").SetLocalScale(0.01f), {200, 200});
    Plate(badge, {0, 0, 100, 200}, Red);
    Label::Create(badge, "", "■", 80, Align::Center).SetColor(Green).Area().SetBounds({0.5f, 0}, {1, 1});
    Draw();
    EXPECT_THAT(At(870, 540), Shows(Red));
    EXPECT_THAT(At(1054, 540), Shows(Green));
    // Covers takes screen pixels: this is the unit (870, 540), where the red plate was just seen.
    EXPECT_FALSE(Ui::Covers({435, 270}));
}

TEST_F(Painting, APageOfKeysTakesAFewDrawCalls) {
    Draw();
    // What a frame costs without the keys, to be subtracted below.
    const int empty = graphics.Stats().drawCalls;
    const SpritePtr plate = Sprite::Create(Texture::Paint(8, 8, [](int, int) { return Blue; }));
    for (int i = 0; i < 100; ++i) {
        // Plates and labels alternate in the tree, and the labels use ten font sizes; neither may
        // start a new draw call for each key.
        Image& key = Plate(*canvas, {i % 10 * 190.f, i / 10 * 100.f, 180, 90}).SetSprite(plate);
        Label::Create(key, "", fmt::format("房间 {}", i), 20 + i % 10, Align::Center).Area().Stretch();
    }
    Draw();
    EXPECT_LE(graphics.Stats().drawCalls - empty, 2);
}

}  // namespace
}  // namespace ludo
