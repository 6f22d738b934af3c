/*
 * Turns screen and canvas sizes into layout numbers in canvas units. Measure takes the safe area
 * off the canvas, derives a roominess from the height left, and stacks the side panel's blocks
 * downwards. Each top is built from the block above, so the order of the assignments matters.
 */
#include "look/screen_fit.h"

#include "engine/canvas/canvas.h"
#include "engine/core/screen.h"

namespace ludo {

namespace LudoScreen {

// On a screen 2160 high, 10 pixels are 5 units of a canvas 1080 high. Heights under 2 return the
// pixels unchanged, which also keeps a zero height out of the division.
float Px(float canvasHeight, float pixels) {
    return canvasHeight < 2 || Screen::Height() < 2 ? pixels : canvasHeight * pixels / Screen::Size().y;
}

// The screen's height cancels out once it is known: 96 design pixels are about 88.6 units of a
// canvas 1080 high on any such screen.
float PhonePx(float canvasHeight, float designPixels) {
    const float screenHeight = Screen::Height() < 3 ? IPhoneLandscapeHeight : Screen::Size().y;
    return Px(canvasHeight, screenHeight * designPixels / IPhoneLandscapeHeight);
}

}  // namespace LudoScreen

namespace LudoUiFit {
namespace {

/// A smaller canvas has not been laid out yet.
constexpr float SmallestCanvas = 200;
constexpr Vec2 SmallestCard{280, 220};

/// The side panel's sizes are at their least at the first of these free heights, and at their most at the second.
constexpr float CrampedHeight = 760;
constexpr float RoomyHeight = 1120;
/// With less room than this for the guessing panel the standings give some up, down to their lowest row.
constexpr float GuessRoom = 460;
constexpr float LowestRow = 36;

Vec2 SizeOf(const UiRect* canvas) {
    const bool laidOut = canvas && std::min(canvas->Width(), canvas->Height()) >= SmallestCanvas;
    return laidOut ? canvas->Size() : Canvas::ReferenceSize;
}

void ApplySafe(LudoSideFit& fit) {
    if (Screen::Width() < 2 || Screen::Height() < 2) return;
    const Vec2 unitsPerPixel = Vec2{fit.canvasW, fit.canvasH} / Screen::Size();
    // The safe area's minimum is its lower left corner. An area reaching past the screen counts as
    // no inset, not as a negative one.
    const Vec2 before = glm::max(Screen::SafeArea().Min(), 0.f) * unitsPerPixel;
    const Vec2 after = glm::max(Screen::Size() - Screen::SafeArea().Max(), 0.f) * unitsPerPixel;
    fit.safeLeft = before.x;
    fit.safeBottom = before.y;
    fit.safeRight = after.x;
    fit.safeTop = after.y;
}

}  // namespace

LudoSideFit Measure(const UiRect* canvas) {
    const Vec2 size = SizeOf(canvas);
    LudoSideFit fit{.canvasW = size.x, .canvasH = size.y};
    ApplySafe(fit);

    // A free height of 940 lies halfway, which gives a margin of 14 and rows of 48.
    const float roominess = InverseLerp(CrampedHeight, RoomyHeight, fit.canvasH - fit.safeTop - fit.safeBottom);
    const auto between = [&](float cramped, float roomy) { return Lerp(cramped, roomy, roominess); };
    const float margin = between(10, 18);
    const float gap = between(8, 12);
    fit.sidePad = between(12, 20);
    fit.accountH = between(46, 58);
    fit.actionH = between(44, 56);
    fit.rowGap = between(6, 10);
    fit.text = between(20, 26);
    fit.accountTop = fit.safeTop + margin;
    fit.actionTop = fit.accountTop + fit.accountH + gap;
    fit.standTop = fit.actionTop + fit.actionH + gap;
    fit.guessBottom = fit.safeBottom + margin;

    // The standings' height and the guessing panel's top follow from the row height, so they are
    // always set together.
    const auto setRowHeight = [&](float height) {
        fit.rowH = height;
        fit.standH = 3 * fit.rowGap + 4 * fit.rowH + 16;
        fit.guessTop = fit.standTop + fit.standH + gap;
    };
    setRowHeight(between(42, 54));
    const float lacking = GuessRoom - (fit.canvasH - fit.guessTop - fit.guessBottom);
    // The shortage is shared by the four rows. At a canvas height of 760 without insets 36 units
    // are lacking; rows of 42 would shrink to 33 but stop at 36, which leaves the guessing panel
    // 448.
    if (lacking > 0) setRowHeight(std::max(fit.rowH - lacking / 4, LowestRow));
    return fit;
}

void PlaceCard(UiRect& card, float maxWidth, float maxHeight, float margin) {
    const Canvas* canvas = card.FindCanvas();
    const Vec2 room = SizeOf(canvas ? &canvas->Area() : nullptr) - 2 * margin;
    // The least size is applied last and so wins over the room: a canvas 240 high with a margin of
    // 20 still gets a card 220 high.
    card.Pin(Anchor::Center, {0, 0}, glm::max(SmallestCard, glm::min(Vec2{maxWidth, maxHeight}, room)));
}

}  // namespace LudoUiFit
}  // namespace ludo
