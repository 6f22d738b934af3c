/*
 * Holds the display's size, density and insets in variables of this file. The setters write them
 * and raise a counter, so that a reader can notice a change by comparing one number.
 */
#include "engine/core/screen.h"

#include <algorithm>
#include <utility>

namespace ludo::Screen {
namespace {

Vec2i size{1280, 720};
float density = 0;
Insets hidden;
int version = 0;

}  // namespace

int Width() {
    return size.x;
}

int Height() {
    return size.y;
}

Vec2 Size() {
    return size;
}

float Aspect() {
    return static_cast<float>(size.x) / size.y;
}

float Dpi() {
    return density;
}

Rect SafeArea() {
    return Rect::FromCorners({hidden.left, hidden.bottom}, Size() - Vec2{hidden.right, hidden.top});
}

int Version() {
    return version;
}

void SetSize(int width, int height) {
    // A size of 0 by 0 becomes 1 by 1, so Aspect never divides by zero.
    const Vec2i next{std::max(width, 1), std::max(height, 1)};
    if (std::exchange(size, next) != next) ++version;
}

void SetDpi(float dpi) {
    if (std::exchange(density, dpi) != dpi) ++version;
}

void SetSafeInsets(Insets insets) {
    hidden = insets;
    ++version;
}

}  // namespace ludo::Screen
