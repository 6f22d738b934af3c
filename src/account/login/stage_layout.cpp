/*
 * Computes the whole login layout from the canvas, its safe area and two picture aspects, without
 * touching any object. The order matters: the sheet is sized first and set against the right, and
 * the strip left over sets the width of the title, the planes and the moon's place in the sky.
 */
#include "account/login/stage_layout.h"

#include <algorithm>

namespace ludo {
namespace {

constexpr float SheetDesignWidth = 500;

// An aspect here is height over width, unlike those of the pictures.
struct SheetShape {
    /// The most that it takes of the usable height, and of its own width.
    float heightShare, aspect;
    // In the units of the unscaled form; For turns them into formScale and the upper inset.
    float designHeight, contentHeight;
};

constexpr SheetShape LoginSheet{0.745f, 1.24f, 582, 516};
constexpr SheetShape RegisterSheet{0.83f, 1.46f, 750, 684};

struct PlaneSpot {
    /// Shares of the art's width, of the usable height and of the plane unit.
    float x, y, size;
    /// It makes room where the art is narrow.
    bool rises;
};

constexpr std::array<PlaneSpot, StageLayout::PlaneCount> PlaneSpots{{
    {0.198f, 0.452f, 0.331f, true},
    {0.46f, 0.67f, 0.508f, false},
    {0.742f, 0.422f, 0.305f, true},
    {0.789f, 0.73f, 0.345f, false},
}};

/// Hung by the middle of its top edge.
Place PlaceTop(float centerX, float top, float width, float height) {
    return Place::At(centerX, top, width, height).Pivoted(Anchor::Top);
}

// The third band covers 0.13 of the texture, so a half width of 0.065 of the sky keeps the moon's
// shape unless a narrow canvas caps it. Clamping the centre and capping the first edge keep the
// edges in ascending order. With a sky aspect of 2, a 1280 by 720 canvas and the moon at 669, they
// are 0, 259, 575, 763 and 1280.
std::array<float, StageLayout::BandCount + 1> BandEdges(Vec2 canvas, float skyAspect, float moonCenter) {
    const float skyWidth = skyAspect * canvas.y;
    const float moonHalf = std::min(0.065f * skyWidth, 0.1f * canvas.x);
    const float moon = Clamp(moonCenter, 0.35f * canvas.x, 0.8f * canvas.x);
    const float first = std::min({0.18f * skyWidth, 0.275f * canvas.x, moon - moonHalf});
    return {0, first, moon - moonHalf, moon + moonHalf, canvas.x};
}

}  // namespace

StageLayout StageLayout::For(const LudoSideFit& canvas, bool registering, float skyAspect, float titleAspect) {
    const float width = canvas.canvasW - canvas.safeLeft - canvas.safeRight;
    const float height = canvas.canvasH - canvas.safeTop - canvas.safeBottom;
    StageLayout layout{.canvasSize = {canvas.canvasW, canvas.canvasH}, .usableHeight = height};

    const SheetShape& shape = registering ? RegisterSheet : LoginSheet;
    const float sheetWidth = std::min(0.405f * width, 0.68f * height);
    const float sheetHeight = std::min(height * shape.heightShare, sheetWidth * shape.aspect);
    const float sheetRight = canvas.canvasW - canvas.safeRight - std::min(0.04f * width, 0.077f * height);
    const float sheetTop = canvas.safeTop + (height - sheetHeight) / 2 + 0.036f * height;
    layout.sheet = PlaceTop(sheetRight - sheetWidth / 2, sheetTop, sheetWidth, sheetHeight);
    // The tighter side decides, so the form fits both ways. A login sheet of 489.6 by 536.4 gives
    // the smaller of 0.922 and 0.979, thus 0.922, and an upper inset of about 30.
    layout.formScale = std::min(sheetHeight / shape.designHeight, sheetWidth / SheetDesignWidth);
    layout.formInset = {0.075f * sheetWidth, (sheetHeight - layout.formScale * shape.contentHeight) / 2};

    const float keyWidth = std::min(0.37f * sheetWidth, 0.185f * height);
    // Ends 0.092 of the height below the safe top, while even the taller register sheet starts no
    // higher than 0.121, so the two never overlap.
    layout.language = PlaceTop(sheetRight - keyWidth / 2, canvas.safeTop + 0.026f * height, keyWidth, 0.066f * height);

    const float artWidth = sheetRight - sheetWidth - canvas.safeLeft;
    layout.bandEdges = BandEdges(layout.canvasSize, skyAspect, canvas.safeLeft + 0.905f * artWidth);
    const float titleWidth = std::min(0.705f * artWidth, 0.205f * height * titleAspect);
    layout.title = PlaceTop(canvas.safeLeft + 0.46f * artWidth, canvas.safeTop + 0.05f * height, titleWidth,
                            titleWidth / titleAspect);

    const float planeUnit = std::min(height, 0.79f * artWidth);
    // Nothing while the strip is at least 1.2 times as wide as the usable height, then growing to
    // 0.13 of that height at a ratio of 0.2.
    const float lift = 0.13f * Clamp01(1.2f - artWidth / height);
    for (int i = 0; i < PlaneCount; ++i) {
        const PlaneSpot& spot = PlaneSpots[i];
        const float down = height * (spot.y - (spot.rises ? lift : 0));
        layout.planes[i] = {{canvas.safeLeft + artWidth * spot.x, -canvas.safeTop - down}, planeUnit * spot.size};
    }
    return layout;
}

}  // namespace ludo
