/*
 * Draws flat quads through the overlay's draw list and checks single pixels, draw call counts and
 * whether a frame was drawn at all. Most tests hand a callback to Paint, which installs it and
 * draws a frame, and then read the frame or the statistics. The picture is 160 by 120 pixels, and
 * rectangles are given as x, y, width and height in those pixels.
 */
#include "engine/render/stage.h"

namespace ludo {
namespace {

using testing::ElementsAre;

class Overlay : public Stage {
protected:
    // The callback stays installed after this frame and runs again on later draws until it is
    // replaced, so what it captures by reference has to live that long.
    void Paint(std::function<void(DrawList&)> paint) {
        graphics->paintOverlay = std::move(paint);
        Draw();
    }

    /// 12 x 12 with a border of 4: red corners, green edges, a blue middle.
    static SpritePtr Framed(Color corner = Red) {
        // Counts in how many directions the pixel lies in the middle third. Pixel (1, 9) counts 0
        // and takes the corner colour, (5, 1) counts 1 and is green, (5, 5) counts 2 and is blue.
        const auto paint = [&](int x, int y) { return std::array{corner, Green, Blue}[(x / 4 == 1) + (y / 4 == 1)]; };
        return Sprite::Create(Texture::Paint(12, 12, paint), Border::All(4));
    }
};

TEST_F(Overlay, BlendsInSrgbOverTheScene) {
    camera.backgroundColor = Blue;
    // Half of red over blue gives 0.5 in both channels when blended in sRGB; blending in linear
    // light would give about 0.735. The box covers x 10 to 39 and y 20 to 49, so the other two
    // pixels lie just outside.
    Paint([](DrawList& list) { list.AddRect(nullptr, {10, 20, 30, 30}, Red.WithAlpha(0.5f)); });
    EXPECT_THAT(frame.Get(10, 20), Shows(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(frame.Get(9, 20), Shows(Blue));
    EXPECT_THAT(frame.Get(10, 50), Shows(Blue));
}

TEST_F(Overlay, NineSliceKeepsItsBordersAndShrinksThemInASmallBox) {
    const SpritePtr sprite = Framed();
    Paint([&](DrawList& list) { list.AddGrid(sprite->texture, sprite->Sliced({0, 0, 100, 60}), Color::White); });
    EXPECT_THAT((std::array{frame.Get(2, 2), frame.Get(97, 57), frame.Get(20, 2), frame.Get(20, 20)}),
                ElementsAre(Shows(Red), Shows(Red), Shows(Green), Shows(Blue)));

    // The side borders of 2 and 6 need 8 pixels but the box has 4, so both are halved to 1 and 3
    // and meet at x 1. The height of 60 has room, so the other borders keep their 4.
    sprite->border = {2, 4, 6, 4};
    const SliceGrid narrow = sprite->Sliced({0, 0, 4, 60});
    EXPECT_THAT(narrow.positions, ElementsAre(Vec2{0, 0}, Vec2{1, 4}, Vec2{1, 56}, Vec2{4, 60}));
}

TEST_F(Overlay, InvisiblePixelsLeaveNoDarkFringe) {
    camera.backgroundColor = Color::White;
    // Pixel 50 falls where the two texels mix half and half. Colour has to be weighted by alpha
    // there, or the clear texel's own colour would darken the white.
    const TexturePtr edge = Texture::Paint(2, 1, [](int x, int) { return x ? Color::White : Color::Clear; });
    Paint([&](DrawList& list) { list.AddRect(edge, {0, 0, 100, 10}, Color::White); });
    EXPECT_THAT(frame.Get(50, 5), Shows(Color::White));
}

TEST_F(Overlay, ClipCutsWithoutStretchingAndAMaskFollowsItsSlicedSprite) {
    const SpritePtr picture = Framed(), rounded = Framed(Color::Clear);
    Paint([&](DrawList& list) {
        // The picture is stretched fivefold, so its green edge starts at x 20 and pixel 29 is
        // green. Squeezed into the clip instead, the picture would already be green at (10, 10).
        list.SetClip(Rect{0, 0, 30, 15});
        list.AddRect(picture->texture, {0, 0, 60, 60}, Color::White);
        list.SetClip({});
        // The matrix takes screen points into the mask's space: (81, 41) becomes (1, 1), in a
        // clear corner, and (145, 70) becomes (65, 30), beyond the mask. (95, 41) becomes (15, 1),
        // which is covered only because the sliced corners stay 4 pixels wide; stretched ones
        // would be 20.
        list.SetMask(
            SpriteMask{rounded->texture, rounded->Sliced({0, 0, 60, 60}), Compose({-80, -40, 0}, {}, Vec3{1})});
        list.AddRect(nullptr, {70, 30, 90, 90}, Color::White);
    });
    EXPECT_THAT((std::array{frame.Get(10, 10), frame.Get(29, 10), frame.Get(30, 10), frame.Get(10, 15)}),
                ElementsAre(Shows(Red), Shows(Green), Shows(Color::Black), Shows(Color::Black)));
    EXPECT_THAT((std::array{frame.Get(81, 41), frame.Get(95, 41), frame.Get(110, 70), frame.Get(145, 70)}),
                ElementsAre(Shows(Color::Black), Shows(Color::White), Shows(Color::White), Shows(Color::Black)));
}

TEST_F(Overlay, CoverageShowsWhatWasWrittenSinceItWasLastDrawn) {
    const TexturePtr atlas = Texture::Coverage(7, 8);
    const auto paint = [&](DrawList& list) { list.AddRect(atlas, {0, 0, 7, 8}, Green); };
    atlas->WriteCoverage(1, 1, 1, 1, std::array<std::uint8_t, 1>{255});
    Paint(paint);
    // Two separate regions change before the next draw, and both must arrive without losing the
    // pixel written earlier. A coverage of 128 out of 255 shows as half of the green.
    atlas->WriteCoverage(4, 5, 1, 2, std::array<std::uint8_t, 2>{128, 255});
    atlas->WriteCoverage(6, 3, 1, 1, std::array<std::uint8_t, 1>{255});
    Paint(paint);
    EXPECT_THAT((std::array{frame.Get(1, 1), frame.Get(4, 5), frame.Get(4, 6), frame.Get(6, 3), frame.Get(2, 2)}),
                ElementsAre(Shows(Green), Shows(Green * 0.5f), Shows(Green), Shows(Green), Shows(Color::Black)));
}

TEST_F(Overlay, QuadsShareCallsUnlessThatWouldChangeTheirOrder) {
    camera.SetEnabled(false);
    const TexturePtr white = Texture::Create({1, 1, Color32::From(Color::White)});
    const auto keys = [&](DrawList& list) {
        // Ten keys make twenty quads in alternating textures. No key touches its neighbour, so the
        // red quads can go into one call and the green ones into a second.
        for (float x = 0; x < 160; x += 16) {
            list.AddRect(nullptr, {x, 0, 14, 14}, Red);
            list.AddRect(white, {x + 2, 2, 10, 10}, Green);
        }
    };
    Paint(keys);
    EXPECT_EQ(graphics->Stats().drawCalls, 2);

    Paint([&](DrawList& list) {
        keys(list);
        // This quad could share the first call by its texture, but it would then lie beneath the
        // green it has to cover.
        list.AddRect(nullptr, {0, 0, 8, 8}, Blue);
    });
    EXPECT_THAT(frame.Get(4, 4), Shows(Blue));
    EXPECT_THAT(frame.Get(20, 4), Shows(Green));
}

TEST_F(Overlay, TheSceneIsSkippedOnlyWhenItIsWhollyHidden) {
    const auto callsUnder = [&](Rect rightHalf, float alpha) {
        Paint([&](DrawList& list) {
            list.AddRect(nullptr, rightHalf, Red.WithAlpha(alpha));
            list.AddRect(nullptr, {0, 0, 80, 120}, Red);
        });
        return graphics->Stats().drawCalls;
    };
    // Neither rectangle hides the scene alone, but together they cover it, leaving the overlay's
    // single call. The next three cases let it through by transparency, by an open column at x 80
    // and by an open row at y 119.
    EXPECT_EQ(callsUnder({80, 0, 80, 120}, 1), 1);
    EXPECT_GT(callsUnder({80, 0, 80, 120}, 0.9f), 1);
    EXPECT_GT(callsUnder({81, 0, 80, 120}, 1), 1);
    EXPECT_GT(callsUnder({80, 0, 80, 119}, 1), 1);
}

TEST_F(Overlay, AFrameOfTheSameOverlayAloneIsNotDrawnAgain) {
    camera.SetEnabled(false);
    const TexturePtr atlas = Texture::Coverage(4, 4);
    Color color = Red;
    // Installed directly because Paint would draw at once, and the first DrawChanged has to be the
    // first to see this overlay. The colour is captured by reference, so changing the variable
    // changes the next list.
    graphics->paintOverlay = [&](DrawList& list) {
        list.AddRect(nullptr, {10, 20, 30, 30}, color);
        list.AddRect(atlas, {0, 0, 4, 4}, Color::White);
    };
    EXPECT_TRUE(graphics->DrawChanged(false));
    EXPECT_FALSE(graphics->DrawChanged(false));
    EXPECT_TRUE(graphics->DrawChanged(true)) << "when asked to";

    color = Blue;
    EXPECT_TRUE(graphics->DrawChanged(false));
    EXPECT_THAT(graphics->ReadFrame().Get(10, 20), Shows(Blue));
    const std::uint8_t full[] = {255};
    atlas->WriteCoverage(1, 1, 1, 1, full);
    EXPECT_TRUE(graphics->DrawChanged(false)) << "a texture in view changed";
    const TexturePtr other = Texture::Coverage(4, 4);
    EXPECT_TRUE(graphics->DrawChanged(false)) << "a new texture may stand where an old one was";
    EXPECT_FALSE(graphics->DrawChanged(false));

    camera.SetEnabled(true);
    EXPECT_TRUE(graphics->DrawChanged(false));
    EXPECT_TRUE(graphics->DrawChanged(false)) << "a camera's view may change at any time";
    camera.SetEnabled(false);
    EXPECT_TRUE(graphics->DrawChanged(false)) << "the view is to be cleared";
    EXPECT_FALSE(graphics->DrawChanged(false));
}

TEST_F(Overlay, ACaptureNeedsNoDrawnFrameAndItsBlurSpreadsBothWays) {
    camera.backgroundColor = Blue;
    graphics->paintOverlay = [](DrawList& list) { list.AddRect(nullptr, {0, 0, 80, 60}, Red); };
    const TexturePtr capture = CaptureScreen();
    EXPECT_THAT(capture->Pixels().Get(78, 58), Shows(Red));
    EXPECT_THAT(capture->Pixels().Get(82, 58), Shows(Blue));

    // At half size the red area ends at x 40 and y 30. The last two samples lie two pixels past
    // one edge each, so a blur that ran in a single direction would leave one of them blue.
    const Bitmap frosted = Blurred(capture, 80, 60, 4)->Pixels();
    EXPECT_THAT(frosted.Get(2, 2), Shows(Red));
    EXPECT_THAT(frosted.Get(77, 57), Shows(Blue));
    EXPECT_GT(frosted.Get(42, 5).r, 0.3f);
    EXPECT_GT(frosted.Get(5, 32).r, 0.3f);
}

}  // namespace
}  // namespace ludo
