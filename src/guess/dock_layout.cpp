/*
 * Works out where the guess panel and its parts lie, and how large their lettering is, from the
 * canvas, its safe edges and the board's share of the width. The parts are mostly shares of the
 * panel's width and height and scale with it, while lower limits keep sizes from shrinking too
 * far.
 */
#include "guess/dock_layout.h"

#include <algorithm>

namespace ludo {
namespace {

constexpr float ToolRowPx = 80;
constexpr float LeftMargin = 22;
constexpr float RightMargin = 38;
constexpr float SmallestSide = 240;

/// `columns` by `rows` keys that fill a box.
KeyGrid Grid(Vec2 corner, Vec2 box, float gap, int columns, int rows) {
    // The gaps lie only between keys: three columns in a width of 300 with a gap of 9 give keys of
    // (300 - 18) / 3 = 94.
    const Vec2 count{columns, rows};
    return {.corner = corner, .key = (box - gap * (count - 1.f)) / count, .gap = gap, .columns = columns};
}

KeyGrid Lettered(KeyGrid grid, float shareOfKey, float smallest) {
    // A key 50 high with a share of 0.48 would give 24, so a smallest size of 28 wins.
    grid.fontSize = std::max(shareOfKey * grid.key.y, smallest);
    return grid;
}

}  // namespace

Place KeyGrid::At(int index) const {
    // In three columns, index 4 lies in column 4 % 3 = 1 and row 4 / 3 = 1, the middle of the
    // second row.
    const Vec2 at = corner + (key + gap) * Vec2{index % columns, index / columns};
    return Place::At(at.x, at.y, key.x, key.y);
}

DockLayout DockLayout::For(const LudoSideFit& fit, float boardWidth) {
    const float top = LudoScreen::PhonePx(fit.canvasH, LudoScreen::PhoneBarPx) + 0.076f * fit.canvasH;
    const float bottom = fit.safeBottom + 0.093f * fit.canvasH;
    const float right = RightMargin + fit.safeRight;
    const float strip = fit.canvasW * (1 - boardWidth);
    const float between = strip - LeftMargin - right;

    // A strip of 400 with no safe edge leaves 400 - 22 - 38 = 340, which is used as it is. A strip
    // of 130 leaves 70, too little, so the parts are laid out for the larger of 240 and 102.
    const float width = between > 80 ? between : std::max(SmallestSide, strip - 28);
    const float height = std::max(SmallestSide, fit.canvasH - top - bottom);
    const float edge = 0.014f * width;
    const float gap = KeyGap * width;
    const float inner = width - 2 * edge;
    const float toolWidth = (width - 2 * gap) / 3;

    const float toolHeight = LudoScreen::PhonePx(fit.canvasH, ToolRowPx);
    const float bannerHeight = 0.134f * height;
    const float noticeHeight = 0.052f * height;
    const float stakeHeight = 0.109f * height;
    const float confirmHeight = 0.16f * height;
    const auto picks = [&](int columns, int rows) {
        // All modes share this box. With two rows each key is exactly 0.128 of the height, one row
        // takes the whole box, and four rows divide it further.
        return Grid({edge, 0.3f * height}, {inner, 2 * 0.128f * height + gap}, gap, columns, rows);
    };

    // The tool row starts as a box of no height at the canvas's top edge. Its negative bottom
    // inset pulls the lower edge down, so the row hangs toolHeight deep from the panel's top.
    return {
        .panel = Place::Box(boardWidth, 0, 1, 1).Inset(LeftMargin, bottom, right, top),
        .toolRow = Place::Box(boardWidth, 1, 1, 1).Inset(LeftMargin, -top - toolHeight, right, top),
        .talkKey = Place::At(toolWidth + gap, 0, toolWidth, toolHeight),
        .banner = Place::At(edge, 0.132f * height, inner, bannerHeight),
        .faces = Lettered(picks(3, 2), 0.48f, 28),
        .parities = Lettered(picks(2, 1), 0.28f, 24),
        .sums = Lettered(picks(4, 4), 0.48f, 18),
        .notice = Place::At(edge, 0.578f * height, inner, noticeHeight),
        .stakeStrip = Place::At(0, 0.623f * height, width, 0.059f * height + stakeHeight),
        .stakes = Lettered(Grid({edge, 0.65f * height}, {inner, stakeHeight}, gap, 3, 1), 0.42f, 22),
        .confirm = Place::At(0, height - confirmHeight, width, confirmHeight),
        .bannerFont = 0.5f * bannerHeight,
        .noticeFont = 0.62f * noticeHeight,
        .fieldFont = Clamp(0.46f * stakeHeight, 18, 40),
        .confirmFont = std::max(0.49f * confirmHeight, 24.f),
    };
}

}  // namespace ludo
