#pragma once

namespace ludo {

class UiRect;

/// Conversions between pixels and canvas units.
namespace LudoScreen {

/// The height of the top bars and their keys, for PhonePx.
inline constexpr float PhoneBarPx = 96;
/// The height in pixels of the screen that the layouts were drawn for.
inline constexpr float IPhoneLandscapeHeight = 1170;

/// Pixels of this screen, in the units of a canvas of that height.
float Px(float canvasHeight, float pixels);
/// Pixels of the screen that the layouts were drawn for, in the units of a canvas of that height.
float PhonePx(float canvasHeight, float designPixels);

}  // namespace LudoScreen

/// The size of a canvas, its safe area, and the blocks of the side panel from top to bottom. All is in canvas units;
/// tops count down from the canvas's top edge.
struct LudoSideFit {
    float canvasW = 0, canvasH = 0;
    /// What notches and rounded corners take from each edge.
    float safeTop = 0, safeBottom = 0, safeLeft = 0, safeRight = 0;
    float sidePad = 0;
    float accountTop = 0, accountH = 0;
    float actionTop = 0, actionH = 0;
    /// The standings, which are four rows.
    float standTop = 0, standH = 0, rowH = 0, rowGap = 0;
    /// The guessing panel's top, and its distance from the canvas's bottom edge.
    float guessTop = 0, guessBottom = 0;
    /// The font size of the panel's body text.
    float text = 0;

    friend bool operator==(const LudoSideFit&, const LudoSideFit&) = default;
};

namespace LudoUiFit {

/// For the rectangle of a canvas, or one stretched over it. None, or one under 200 units, counts as 1920 by 1080.
LudoSideFit Measure(const UiRect* canvas);
inline LudoSideFit Measure(const UiRect& canvas) {
    return Measure(&canvas);
}

/// Centres `card` and makes it as large as the limits and a `margin` in its canvas allow, but at least 280 by 220.
void PlaceCard(UiRect& card, float maxWidth, float maxHeight, float margin);

}  // namespace LudoUiFit
}  // namespace ludo
