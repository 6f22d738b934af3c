#pragma once

#include "engine/core/bitmap.h"

/// The digits that pop up over the die, painted from dots. A value outside 1..6 gives the nearest digit.
namespace ludo::DigitPictures {

inline constexpr int Size = 256;

/// Works out the shapes of all digits, which is the slow part, so that no throw has to.
void Prepare();

/// Light strokes with a dark rim, in a short glow.
Bitmap BakeMask(int value, Color fill, Color glow);
/// Wider, soft strokes, to be added behind the plate.
Bitmap BakeBloom(int value, Color tint);

}  // namespace ludo::DigitPictures
