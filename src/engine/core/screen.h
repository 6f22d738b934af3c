#pragma once

#include "engine/core/math.h"

/// What the game is shown on, in pixels from the bottom left. The window keeps it up to date; tests set it themselves.
namespace ludo::Screen {

int Width();
int Height();
Vec2 Size();
float Aspect();
/// Pixels an inch; 0 when unknown.
float Dpi();
/// The part that no notch or rounded corner hides.
Rect SafeArea();
/// Rises whenever any of the above changes.
int Version();

struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;
};

void SetSize(int width, int height);
void SetDpi(float dpi);
void SetSafeInsets(Insets insets);

}  // namespace ludo::Screen
