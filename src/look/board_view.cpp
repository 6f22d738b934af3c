/*
 * Holds two flags for the whole program and derives the side panel's and the board's shares of the
 * width from them.
 */
#include "look/board_view.h"

#include "engine/core/screen.h"

namespace ludo::BoardView {
namespace {

constexpr float IndiaSideShare = 0.32f;
constexpr float ClassicSideHeights = 0.53f;
constexpr float LeastClassicSideShare = 0.285f;
constexpr float MostClassicSideShare = 0.31f;

bool sideFolded = false;
bool classic = false;

}  // namespace

bool SideFolded() {
    return sideFolded;
}

void SetSideFolded(bool folded) {
    sideFolded = folded;
}

bool Classic() {
    return classic;
}

void SetClassic(bool inView) {
    classic = inView;
}

float OpenSideNorm() {
    if (!classic) return IndiaSideShare;
    const Vec2 screen = Screen::Size();
    // At 1920 by 1080 this gives 0.53 * 1080 / 1920 = 0.298, within the limits; at 1024 by 768 the
    // 0.3975 is cut to 0.31. The max prevents a division by zero.
    return Clamp(ClassicSideHeights * screen.y / std::max(screen.x, 1.f), LeastClassicSideShare, MostClassicSideShare);
}

float SideNorm() {
    return sideFolded ? 0 : OpenSideNorm();
}

float Width() {
    return 1 - SideNorm();
}

}  // namespace ludo::BoardView
